#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace skidline {

class Canvas;
struct AdImpression;

/// The only component that talks to the ad network: it keeps an ad of each kind loaded, shows the banner in
/// the meta scenes and passes the network's events on to `AdsController`.
///
/// Settings: `SKIDLINE_ADS_SDK_KEY` and `SKIDLINE_ADS_{REWARDED,INTERSTITIAL,BANNER}_UNIT`.
class AppLovinAdsControl : public Component {
public:
    static inline Ref<AppLovinAdsControl> Instance;

    Event<> OnAdCompleted;
    Event<> OnAdSkipped;  ///< Never raised.
    Event<> OnAdFailed;   ///< A rewarded ad could not be loaded or shown.

    AppLovinAdsControl();

    bool IsRewardedReady() const;
    bool IsInterstitialReady() const;
    void ShowRewarded();
    void ShowInterstitial();
    void LoadRewarded();
    void LoadInterstitial();

    /// Fits the bottom banner's canvas to the screen, once.
    void FindBunnerCanvasScaler();

private:
    void OnCreate() override;
    void OnStart() override;
    void StartRewarded();
    void StartInterstitial();
    void StartBanner();

    void OnSdkInitialized();
    void SceneLoaded(const std::string& sceneName);

    void OnRewardedAdLoaded(const std::string& unit);
    void OnRewardedAdFailedToLoad(const std::string& unit);
    void OnRewardedAdFailedToShow(const std::string& unit);
    void OnRewardedAdClosed(const std::string& unit);
    void OnRewardedAdReceivedReward(const std::string& unit);
    void OnRewardedAdRevenuePaidEvent(const std::string& unit, const AdImpression& impression);

    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialLoadFailedEvent(const std::string& unit);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& unit);
    void OnInterstitialHiddenEvent(const std::string& unit);
    void OnInterStitialClosedEvent(const std::string& unit);

    Sequence RetryLoad(void (AppLovinAdsControl::*load)(), int failures);

    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;
    std::string bannerAdUnitId;
    int _rewardedRetryAttempt = 0;
    int _interstitialRetryAttempt = 0;
    SequenceHandle rewardedRetry;
    SequenceHandle interstitialRetry;
    Ref<Canvas> _canvas;
};

}  // namespace skidline
