/*
 * Shows the prizes of one league step and passes the player's choice on to actions supplied from
 * outside. The creator fills the slots and sets both actions before a button can be pressed; the
 * window itself pays nothing. Either button also makes the window disappear.
 */
#include "rewards/league/league_ads_request_window.h"

#include "core/data_controller.h"
#include "engine/ui/controls.h"
#include "services/ads/ads_controller.h"
#include "support/appearing_disappearing.h"

namespace skidline {

void LeagueAdsRequestWindow::OnStart() {
    if (DataController::instance->IsVertical) {
        // The window is still at scale 0, where all world positions are one point.
        _collectX2Button->Object().SetLocalPosition(_collectX2ButtonPosVertical->LocalPosition());
        _collectButton->Object().SetLocalPosition(_collectButtonPosVertical->LocalPosition());
    }
    _collectButton->onClick.Subscribe(this, &LeagueAdsRequestWindow::Collect);
    _collectX2Button->onClick.Subscribe(this, &LeagueAdsRequestWindow::CollectX2);
}

// The four lists run in parallel, so one slot number must be valid in all of them; `at` throws
// otherwise. The slot is switched on last, when its contents are complete.
void LeagueAdsRequestWindow::FillSlot(int slot, const Sprite& icon, int amount, bool isBlueprints) {
    lootImages.at(slot)->sprite = icon;
    lootAmounts.at(slot)->text = std::to_string(amount);
    blueprintImages.at(slot)->Object().SetActive(isBlueprints);
    itemRewards.at(slot)->SetActive(true);
}

void LeagueAdsRequestWindow::SetActionCollectAndCollectX2(std::function<void()> collect,
                                                          std::function<void()> collectX2) {
    _collect = std::move(collect);
    _collectX2 = std::move(collectX2);
}

void LeagueAdsRequestWindow::Collect() {
    if (_collect) _collect();
    Object().Require<AppearingDisappearing>().Disappearing();
}

void LeagueAdsRequestWindow::CollectX2() {
    AdsController& ads = *AdsController::Instance;
    // The action is handed to the ad front at this moment, so setting another one later does not
    // reach an ad already requested.
    ads.ShowRewardedAds(ads.placementX2League, _collectX2);
    Object().Require<AppearingDisappearing>().Disappearing();
}

}  // namespace skidline
