/*
 * Connects the ad network's events to the game and keeps rewarded and interstitial ads loaded.
 * OnStart subscribes to each format before asking for its first load, and from then on every close
 * or failure leads to another load. Failed loads go through RetryLoad with a growing wait, while
 * closed ads are reloaded at once. Results are forwarded to AdsController if it exists, and scene
 * changes decide whether the banner is visible.
 */
#include "services/ads/app_lovin_ads_control.h"

#include "core/data_controller.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "platform/ad_network.h"
#include "platform/device.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/single_instance.h"

namespace skidline {
namespace {

using Self = AppLovinAdsControl;

// Limits the wait between loads to 2^6 = 64 seconds.
constexpr int kMostRetryDoublings = 6;

AdNetwork& Network() {
    return Provided<AdNetwork>();
}

std::string Setting(std::string_view name) {
    // A setting that is absent becomes an empty string instead of an error.
    return Provided<Device>().Setting(name).value_or("");
}

std::string CurrentPlacement() {
    return AdsController::Instance ? AdsController::Instance->currentAdsPlacement : "";
}

}  // namespace

AppLovinAdsControl::AppLovinAdsControl()
    : RewardedAdUnitId(Setting("SKIDLINE_ADS_REWARDED_UNIT")),
      InterstitialAdUnitId(Setting("SKIDLINE_ADS_INTERSTITIAL_UNIT")),
      bannerAdUnitId(Setting("SKIDLINE_ADS_BANNER_UNIT")) {}

void AppLovinAdsControl::OnCreate() {
    // A duplicate stops here, before it is kept across scenes or touches the device.
    if (!ClaimInstance(Instance, *this)) return;
    KeepAcrossScenes(Object());
    Provided<Device>().KeepScreenAwake();
}

// The handlers and pending retries all belong to this component, so they end with it.
void AppLovinAdsControl::OnStart() {
    // Subscribed before initialization starts, so the event cannot slip by unheard. The key
    // likewise has to be set before InitializeSdk.
    Network().sdkInitialized.Subscribe(this, &Self::OnSdkInitialized);
    Network().SetSdkKey(Setting("SKIDLINE_ADS_SDK_KEY"));
    Network().InitializeSdk();
    StartRewarded();
    StartInterstitial();
    StartBanner();
    Scenes::Current().sceneLoaded.Subscribe(this, &Self::SceneLoaded);
}

void AppLovinAdsControl::StartRewarded() {
    auto& rewarded = Network().Rewarded();
    rewarded.loaded.Subscribe(this, &Self::OnRewardedAdLoaded);
    rewarded.loadFailed.Subscribe(this, &Self::OnRewardedAdFailedToLoad);
    rewarded.displayFailed.Subscribe(this, &Self::OnRewardedAdFailedToShow);
    rewarded.hidden.Subscribe(this, &Self::OnRewardedAdClosed);
    rewarded.receivedReward.Subscribe(this, &Self::OnRewardedAdReceivedReward);
    rewarded.revenuePaid.Subscribe(this, &Self::OnRewardedAdRevenuePaidEvent);
    LoadRewarded();
}

void AppLovinAdsControl::StartInterstitial() {
    auto& interstitial = Network().Interstitial();
    interstitial.loadFailed.Subscribe(this, &Self::OnInterstitialLoadFailedEvent);
    interstitial.hidden.Subscribe(this, &Self::OnInterstitialHiddenEvent);
    interstitial.displayFailed.Subscribe(this, &Self::OnInterstitialAdFailedToDisplayEvent);
    interstitial.loaded.Subscribe(this, &Self::OnInterstitialLoadedEvent);
    // Revenue is handled alike for both formats, so the interstitial shares the rewarded handler.
    interstitial.revenuePaid.Subscribe(this, &Self::OnRewardedAdRevenuePaidEvent);
    // This is a second handler on the hidden event: the other one reloads and resets the spacing
    // timer, this one reports the closed ad.
    interstitial.hidden.Subscribe(this, &Self::OnInterStitialClosedEvent);
    LoadInterstitial();
}

// The game has no use for the banner's events, its revenue included.
void AppLovinAdsControl::StartBanner() {
    using Position = AdNetwork::BannerFormat::Position;
    // Without a data controller the layout counts as landscape, which puts the banner at the top.
    const bool portrait = DataController::instance && DataController::instance->IsVertical;
    Network().Banner().Create(bannerAdUnitId, portrait ? Position::BottomCenter : Position::TopCenter);
    Network().Banner().SetBackgroundColor(bannerAdUnitId, kBlack);
}

void AppLovinAdsControl::OnSdkInitialized() {
    // Repeats the loads that OnStart requested before initialization was reported complete. The
    // banner rule is applied by hand to the scene that is already open, since its own load event
    // may have come before the subscription.
    LoadRewarded();
    LoadInterstitial();
    SceneLoaded(Scenes::Current().ActiveName());
}

void AppLovinAdsControl::SceneLoaded(const std::string& sceneName) {
    // A case-sensitive substring test: any scene name containing "Meta" shows the banner, and all
    // others hide it.
    if (sceneName.find("Meta") != std::string::npos) {
        Network().Banner().Show(bannerAdUnitId);
    } else {
        Network().Banner().Hide(bannerAdUnitId);
    }
}

bool AppLovinAdsControl::IsRewardedReady() const {
    return Network().Rewarded().IsReady(RewardedAdUnitId);
}

bool AppLovinAdsControl::IsInterstitialReady() const {
    return Network().Interstitial().IsReady(InterstitialAdUnitId);
}

void AppLovinAdsControl::ShowRewarded() {
    // Listeners of OnAdFailed learn of the missing ad; an interstitial that is not ready is
    // skipped without an event.
    if (!IsRewardedReady()) return OnAdFailed.Raise();
    Network().Rewarded().Show(RewardedAdUnitId, CurrentPlacement(), "");
}

void AppLovinAdsControl::ShowInterstitial() {
    if (IsInterstitialReady()) Network().Interstitial().Show(InterstitialAdUnitId, CurrentPlacement(), "");
}

void AppLovinAdsControl::LoadRewarded() {
    Network().Rewarded().Load(RewardedAdUnitId);
}

void AppLovinAdsControl::LoadInterstitial() {
    Network().Interstitial().Load(InterstitialAdUnitId);
}

Sequence AppLovinAdsControl::RetryLoad(void (AppLovinAdsControl::*load)(), int failures) {
    // Callers increment the count first, so the waits run 2, 4, 8 and on to 64 seconds. The cap
    // also keeps the shift within the range of int however long loading keeps failing.
    co_await Seconds(static_cast<float>(1 << std::min(failures, kMostRetryDoublings)));
    (this->*load)();
}

void AppLovinAdsControl::OnRewardedAdLoaded(const std::string&) {
    // A success resets the back-off, so the next failure waits 2 seconds again.
    _rewardedRetryAttempt = 0;
}

void AppLovinAdsControl::OnRewardedAdFailedToLoad(const std::string&) {
    OnAdFailed.Raise();
    // Stopping the pending retry first leaves at most one waiting load for this format.
    rewardedRetry.Stop();
    rewardedRetry = StartSequence(RetryLoad(&Self::LoadRewarded, ++_rewardedRetryAttempt));
}

void AppLovinAdsControl::OnRewardedAdFailedToShow(const std::string& unit) {
    OnAdFailed.Raise();
    // A failed display takes the same path as a closed ad: it reloads the unit and, if no reward
    // came, is reported as a cancel.
    OnRewardedAdClosed(unit);
}

void AppLovinAdsControl::OnRewardedAdClosed(const std::string& unit) {
    Network().Rewarded().Load(unit);
    if (AdsController::Instance) AdsController::Instance->OnRewardedAdHiddenEvent();
}

void AppLovinAdsControl::OnRewardedAdReceivedReward(const std::string&) {
    // The controller pays out before OnAdCompleted is raised, so its listeners see the reward
    // already granted. Reloading is left to the hidden event.
    if (AdsController::Instance) AdsController::Instance->OnRewardedAdReceivedRewardEvent();
    OnAdCompleted.Raise();
}

void AppLovinAdsControl::OnRewardedAdRevenuePaidEvent(const std::string& unit,
                                                      const AdImpression& impression) {
    // The same impression goes to two receivers, attribution and the game's own analytics.
    Provided<Attribution>().TrackAdRevenue("applovin_max_sdk", "USD", impression);
    AnalyticEventController::OnAdRevenuePaidEvent(unit, impression);
}

void AppLovinAdsControl::OnInterstitialLoadedEvent(const std::string&) {
    _interstitialRetryAttempt = 0;
}

void AppLovinAdsControl::OnInterstitialLoadFailedEvent(const std::string&) {
    interstitialRetry.Stop();
    interstitialRetry = StartSequence(RetryLoad(&Self::LoadInterstitial, ++_interstitialRetryAttempt));
}

void AppLovinAdsControl::OnInterstitialAdFailedToDisplayEvent(const std::string&) {
    LoadInterstitial();
}

void AppLovinAdsControl::OnInterstitialHiddenEvent(const std::string&) {
    LoadInterstitial();
    // Spacing is counted from the moment the ad is hidden, not from when it was requested.
    if (AdsController::Instance) AdsController::Instance->interTimer = 0;
}

void AppLovinAdsControl::OnInterStitialClosedEvent(const std::string&) {
    if (AdsController::Instance) AdsController::Instance->AdsClosed();
}

void AppLovinAdsControl::FindBunnerCanvasScaler() {
    // Once a canvas is found, later calls do nothing; if none was found, the next call searches
    // again.
    if (_canvas) return;
    for (const SceneObject* object : TopLevelObjects()) {
        // Inactive canvases are included, so a banner that is still switched off is found as well.
        // The first name match ends the search.
        for (Canvas* canvas : object->GetAllInChildren<Canvas>(Include::Inactive)) {
            if (canvas->Object().name.find("BannerBottom") == std::string::npos) continue;
            const Screen& screen = Screen::Current();
            _canvas = canvas;
            // A wide screen takes 2400 x 1080, any other 1080 x 2400; a square one counts as
            // portrait because the test is strict.
            _canvas->referenceResolution = screen.width > screen.height ? Vec2(2400, 1080) : Vec2(1080, 2400);
            return;
        }
    }
}

}  // namespace skidline
