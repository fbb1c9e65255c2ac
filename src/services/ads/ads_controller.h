#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace skidline {

/// The one place where the game asks for ads. It spaces them and routes their rewards to the screens.
class AdsController : public Component {
public:
    static inline Ref<AdsController> Instance;

    std::string placementClame2X = "clame2X";
    std::string placementCarPart = "carPart";
    std::string placementGearsForAds = "gearsForAds";
    std::string placementMoneyForAdsMeta = "moneyForAds_Meta";
    std::string placementTemplatesForAdsMeta = "templatesForAds_Meta";
    std::string placementExtraMoneyForAdsGameover = "extraMoneyForAds_Gameover";
    std::string placementExtraTemplatesForAdsGameover = "extraTemplatesForAds_Gameover";
    std::string placementReplayBonusLevel = "replayBonusLevel_Gameover";
    std::string placementContinueInter = "continue";
    std::string startRaceInter = "startRace";
    std::string placementModBigFootTickets = "modBigFootTickets";
    std::string placementModWithPoliceTickets = "modWithPoliceTickets";
    std::string placementModWithBladesOnTheWayTickets = "modChallengesTickets";
    std::string placementNitroModTickets = "nitroModTickets";
    std::string placementDescentModTickets = "descentModTickets";
    std::string placementX2League = "clame2XLeague";
    std::string interstitialAdsName = "interstitial";

    std::string currentAdsPlacement;  ///< Of the last request.

    // Scaled seconds.
    float interTimer = 0;    ///< Since the last interstitial or payout.
    float interDelay = 30;   ///< The least spacing of interstitials, which callers check.
    float rewardDelay = 90;  ///< The cool-down of the car window's money and blueprint offers.
    float rewardTimer = 90;  ///< Since one of those paid.

    /// The ad step is over. Not raised after a cancel, or for an interstitial that could not be shown.
    Event<> AdsClosedEvent;

    /// False when it is refused: nothing is loaded, or the placement is cooling down. `onComplete` runs only
    /// for the league's placement.
    bool ShowRewardedAds(const std::string& placement, std::function<void()> onComplete = {});
    /// Shows nothing after the no-ads purchase, or the first time on an install.
    void ShowInterstitialAds(const std::string& placement);
    bool CanShowInterstitial(const std::string& placement) const;
    bool CanShowRewarded(const std::string& placement) const;
    /// Switches interstitials off for this run.
    void DisableAds() { _isAdsEnabled = false; }

    // Called by the mediation wrapper.
    void AdsClosed();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdHiddenEvent();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    bool PlacementCoolsDown() const;
    void ReportWatch(const std::string& adType, std::string_view result) const;

    std::function<void()> _onCompleteRewarded;
    std::string rewardedAdsName = "rewarded";
    bool _isAdsEnabled = true;
    bool recievedRewardedEvent = false;
    [[maybe_unused]] bool loadingIconShown = false;
};

}  // namespace skidline
