/*
 * Keeps the request state that ads share: the current placement, the pending callback and the two
 * timers. Show requests record the placement first, because the payout, the cool-down test and the
 * analytics all read it later. The wrapper component calls back into the handlers here, which pass
 * the result to whichever screens exist and then raise the closing event where one is due.
 */
#include "services/ads/ads_controller.h"

#include "core/data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "meta/garage/car_customisation_window.h"
#include "meta/level_window/level_window.h"
#include "platform/preferences.h"
#include "race/result/new_game_over_ui.h"
#include "services/ads/app_lovin_ads_control.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/single_instance.h"

namespace skidline {
namespace {

constexpr std::string_view kFirstInterstitialSkipped = "TheFirstInterMissed";

}  // namespace

void AdsController::OnCreate() {
    // Only the instance that wins the claim adds the wrapper, so a duplicate controller does not
    // bring a second one.
    if (ClaimInstance(Instance, *this)) Object().Add<AppLovinAdsControl>();
}

void AdsController::OnLateFrame() {
    interTimer += Time::Delta();
    rewardTimer += Time::Delta();
}

bool AdsController::ShowRewardedAds(const std::string& placement, std::function<void()> onComplete) {
    currentAdsPlacement = placement;
    _onCompleteRewarded = std::move(onComplete);
    recievedRewardedEvent = false;

    // The strict test lets the first offer through, as the timer starts at 90 and so does the
    // delay. Forty seconds after a payout, 40 < 90 refuses the next one.
    if ((PlacementCoolsDown() && rewardTimer < rewardDelay) || !CanShowRewarded(placement)) {
        AdsClosedEvent.Raise();
        return false;
    }
    AppLovinAdsControl::Instance->ShowRewarded();
    return true;
}

void AdsController::ShowInterstitialAds(const std::string& placement) {
    currentAdsPlacement = placement;
    auto& preferences = Provided<Preferences>();
    if (!_isAdsEnabled) {
        AdsClosedEvent.Raise();
    } else if (!preferences.HasKey(kFirstInterstitialSkipped)) {
        AdsClosedEvent.Raise();
        preferences.SetInt(kFirstInterstitialSkipped, 1);
    } else {
        AppLovinAdsControl::Instance->ShowInterstitial();
    }
}

// The placement is ignored, since a single interstitial unit serves them all.
bool AdsController::CanShowInterstitial(const std::string&) const {
    return AppLovinAdsControl::Instance->IsInterstitialReady();
}

bool AdsController::CanShowRewarded(const std::string&) const {
    return AppLovinAdsControl::Instance->IsRewardedReady();
}

void AdsController::OnRewardedAdReceivedRewardEvent() {
    // Set before anything else so that the hidden event, when it follows, is not reported as a
    // cancel.
    recievedRewardedEvent = true;
    if (auto* result = Find<NewGameOverUI>()) result->ReceivingRewarded(currentAdsPlacement);
    if (auto* window = Find<LevelWindow>()) window->ReceivingRewarded(currentAdsPlacement);
    if (auto* garage = Find<CarCustomisationWindow>()) garage->ReceivePartForAds(currentAdsPlacement);
    if (currentAdsPlacement == placementX2League && _onCompleteRewarded)
        std::exchange(_onCompleteRewarded, {})();

    // A payout also restarts the interstitial spacing, so callers that check it will not show one
    // right after a rewarded ad.
    interTimer = 0;
    if (PlacementCoolsDown()) rewardTimer = 0;
    ReportWatch(rewardedAdsName, "watched");
    AdsClosedEvent.Raise();
    Log::Info("OnRewardedAdReceivedRewardEvent");
}

void AdsController::OnRewardedAdHiddenEvent() {
    if (recievedRewardedEvent) return;
    if (auto* result = Find<NewGameOverUI>()) result->ReceivingCanseling(currentAdsPlacement);
    ReportWatch(rewardedAdsName, "canceled");
    Log::Info("OnRewardedAdHiddenEvent");
}

void AdsController::AdsClosed() {
    ReportWatch(interstitialAdsName, "watched");
    AdsClosedEvent.Raise();
}

bool AdsController::PlacementCoolsDown() const {
    return currentAdsPlacement == placementMoneyForAdsMeta ||
           currentAdsPlacement == placementTemplatesForAdsMeta;
}

void AdsController::ReportWatch(const std::string& adType, std::string_view result) const {
    // The connection flag is a constant true here, and the level count sent is the saved race
    // count.
    AnalyticEventController::VideoAdsWatch(adType, currentAdsPlacement, result, true,
                                           DataController::instance->savingsData.raceCount);
}

}  // namespace skidline
