/*
 * Counts a race in and, in the first race, follows the start with a steering lesson. Initialize
 * looks up its partners and starts the countdown, which ends in OpenGate. In portrait the lesson
 * stops game time, so its waits and the finger's movement run on real time. Two sequences then run
 * side by side: Tutorial hides the hint after a fixed time, while HidingTutor hides it sooner if
 * the stick moves.
 */
#include "race/hud/main_menu_ui.h"

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "race/boot/meta_controller.h"
#include "race/hud/joystick_adapter.h"
#include "race/hud/pause_game_menu.h"
#include "race/race_controller.h"
#include "vehicle/camera/car_player_arrow.h"

namespace skidline {
namespace {

constexpr float kSecondsBeforeTutorial = 1.5f;
// These three count real time, as the tutorial stops the game.
constexpr float kLeastTutorialSeconds = 1;
constexpr float kTutorialSeconds = 4;
constexpr float kArrowsLingerSeconds = 2;

void SetShown(std::initializer_list<SceneObject*> hints, bool shown) {
    for (SceneObject* hint : hints) {
        if (hint) hint->SetActive(shown);
    }
}

}  // namespace

void MainMenuUI::Initialize() {
    SetShown({controls1, controls2}, false);
    raceCountDown->color.a = 0;
    gameData = DataController::instance;
    metaController = Find<MetaController>();
    raceController = Find<RaceController>();
    StartRaceButton();
}

void MainMenuUI::StartRaceButton() {
    // std::exchange returns the old flag while setting it, so a second call finds true and starts
    // nothing.
    if (!std::exchange(raceStarted, true)) StartSequence(CountDown());
}

Sequence MainMenuUI::CountDown() {
    const bool isFirstRace = gameData->savingsData.raceCount == 1;
    // Steering stays locked through the countdown and the wait after it; HideTutorial unlocks it.
    if (isFirstRace && gameData->IsVertical) raceController->canTurning = false;
    SetShown({arrowRight, arrowLeft, controlHint, controlHintVertical}, false);

    raceCountDown->color.a = 1;
    for (int count = 3; count > 0; --count) {
        raceCountDown->text = std::to_string(count);
        onCountdown.Raise(count);
        co_await Seconds(1);
    }
    OpenGate();
    if (isFirstRace) co_await Tutorial();
}

void MainMenuUI::OpenGate() {
    SetShown({controls1, controls2}, false);
    raceCountDown->color.a = 0;
    metaController->StartRace();
    onCountdown.Raise(0);
}

Sequence MainMenuUI::Tutorial() {
    // The arrows exist in portrait only, hence the null check.
    if (raceController->currentArrows) raceController->currentArrows->Object().SetActive(false);
    co_await Seconds(kSecondsBeforeTutorial);
    ShowTutorial();
    co_await RealSeconds(kTutorialSeconds);
    HideTutorial();
    co_await RealSeconds(kArrowsLingerSeconds);
    HideArrows();
}

void MainMenuUI::ShowTutorial() {
    if (gameData->IsVertical) {
        if (raceController->currentArrows) raceController->currentArrows->Object().SetActive(true);
        Time::SetScale(0);
        holdsTime = true;
        SetShown({controlHintVertical, arrowsobjects}, true);

        const Vec3 right = arrowRightForVert->Position(), left = arrowLeftForVert->Position();
        // One second to the right arrow, then three sweeps of two seconds: seven in all, so the
        // hint is normally hidden before they end.
        sequence = TweenSequence(*finger).OnRealTime().Append(TweenPosition(*finger, right, 1));
        for (const Vec3& turningPoint : {left, right, left})
            sequence.Append(TweenPosition(*finger, turningPoint, 2));
    }
    SetShown({controlHint, arrowRight, arrowLeft}, false);
    // HidingTutor compares against this value, so a stick already held aside does not count as a
    // response until it moves.
    startXJoystic = StickValue();
    StartSequence(HidingTutor());
}

Sequence MainMenuUI::HidingTutor() {
    for (float waited = 0; waited < duration; waited += interval) {
        const bool isShown = controlHintVertical && controlHintVertical->IsActive();
        // Once hidden, the hint is no longer active, so later looks do nothing.
        if (isShown && waited > kLeastTutorialSeconds && StickValue() != startXJoystic) HideTutorial();
        co_await RealSeconds(interval);
    }
}

float MainMenuUI::StickValue() const {
    return raceController->joystick ? raceController->joystick->joyStick->Horizontal() : 0;
}

void MainMenuUI::HideTutorial() {
    if (!gameData->IsVertical) return;
    SetShown({controlHintVertical}, false);
    raceController->canTurning = true;
    holdsTime = false;
    // An open pause window also needs the game stopped; closing it restores the scale.
    const auto* pause = Find<PauseGameMenu>();
    if (!pause || !pause->isOpened) Time::SetScale(1);
}

void MainMenuUI::HideArrows() {
    SetShown({arrowsobjects}, false);
}

// The next scene must not inherit the tutorial's standstill.
void MainMenuUI::OnDisable() {
    if (holdsTime) Time::SetScale(1);
}

}  // namespace skidline
