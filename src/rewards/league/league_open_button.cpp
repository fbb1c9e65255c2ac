/*
 * Mirrors the league screen's state on its menu button. It refreshes at its own start, once more
 * late in its first frame, and whenever the view reports a claim. SetComponents must have supplied
 * the view before the start, which subscribes to it.
 */
#include "rewards/league/league_open_button.h"

#include "core/config/cups_config.h"
#include "core/data_controller.h"
#include "engine/ui/controls.h"
#include "rewards/league/league_steps.h"
#include "rewards/league/league_view.h"
#include "support/appearing_disappearing.h"

namespace skidline {

void LeagueOpenButton::OnStart() {
    UpdateProgress();
    _view->ViewUpdated.Subscribe(this, &LeagueOpenButton::UpdateProgress);
}

void LeagueOpenButton::OnLateFrame() {
    // The screen may have started after this button; by now it has, and nothing is drawn yet.
    if (std::exchange(isFirstFrame, false)) UpdateProgress();
}

void LeagueOpenButton::UpdateProgress() {
    const int cups = DataController::instance->savingsData.cupsCount;
    _cupsCount->text = std::to_string(cups);
    _availableRewardPin->SetActive(_view->HasRewards());
    // A claimable step fills the image completely, whatever the distance to the next step.
    _progressImage->fillAmount = _view->HasRewards() ? 1 : LeagueProgress(cups, _view->_cupsConfig->cups);
}

void LeagueOpenButton::OnClick() {
    // Appearing is asked for first, because the view scrolls only while its object is active.
    _view->Object().Require<AppearingDisappearing>().Appearing();
    _view->StartDelayedSetPositionToReward();
}

void LeagueOpenButton::SetComponents(LeagueView& leagueView) {
    _view = leagueView;
    _button->onClick.Clear();
    _button->onClick.Subscribe(this, &LeagueOpenButton::OnClick);
}

}  // namespace skidline
