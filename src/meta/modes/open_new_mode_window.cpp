/*
 * Looks once, on start, for a cup step whose ticketed mode is earned but still locked. If one is
 * found, its picture and title are shown and the step is clicked in the league view at the end of
 * the frame; otherwise the object is destroyed.
 */
#include "meta/modes/open_new_mode_window.h"

#include "core/config/cups_config.h"
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "engine/locale/localization.h"
#include "engine/ui/controls.h"
#include "meta/modes/mode_ui.h"
#include "rewards/league/league_view.h"

namespace skidline {

void OpenNewModeWindow::OnStart() {
    _openModeObjects->onClick.Subscribe(this, &OpenNewModeWindow::OpenModeObjects);
    CheckNewMode();
}

void OpenNewModeWindow::CheckNewMode() {
    const SavingsForSDKs& record = DataController::instance->savingsData;
    const std::vector<CupReward>& steps = _leagueView->CupsConfig().cups;
    for (int step = 0; step < std::ssize(steps); ++step) {
        const TicketedMode* mode = FindTicketedMode(steps[step].game_mode);
        // Steps without a ticketed mode are passed over. The first match in list order wins, so
        // one start announces one mode at most.
        if (mode && steps[step].cups <= record.cupsCount && record.*mode->tickets == kModeLocked) {
            return ShowWindow(step, steps[step].game_mode);
        }
    }
    Destroy(Object());
}

void OpenNewModeWindow::ShowWindow(int step, const std::string& modeName) {
    // `at` throws for an unregistered name, so the mode's card must have been created before this
    // runs.
    _modeImage->sprite = ModeUI::modeNamesSprites().at(modeName);
    _modeName->text = Localization::Current().Text(ModeUI::modeNamesLocalizedTexts().at(modeName)->GetKey());
    _leagueView->_notAppearing = true;
    _appearingDisappearing->Appearing();
    StartSequence(DelayedOnClick(step));
}

Sequence OpenNewModeWindow::DelayedOnClick(int step) {
    co_await EndOfFrame();  // The league may start after this component.
    _leagueView->OnClick(step);
}

void OpenNewModeWindow::OpenModeObjects() {
    _raceObjects->Disappearing();
    _modeObjects->Appearing();
}

}  // namespace skidline
