#include "race/hud/pause_game_menu.h"

#include "core/platform_communication.h"
#include "core/scenes_controller.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"

namespace skidline {

void PauseGameMenu::OnStart() {
    closePause->onClick.Subscribe(this, &PauseGameMenu::ClosePauseWindow);
    mainMenuButton->onClick.Subscribe(this, &PauseGameMenu::MainMenu);
    StartSequence(BindOpenButton());
}

// The HUD that carries the button does not exist until the race controller has initialised.
Sequence PauseGameMenu::BindOpenButton() {
    co_await NextFrame();
    co_await NextFrame();
    openPause->onClick.Subscribe(this, &PauseGameMenu::OpenPauseWindow);
}

void PauseGameMenu::OnFrame() {
    if (!Input::Current().WentDown(Key::P)) return;
    if (isOpened) {
        ClosePauseWindow();
    } else {
        OpenPauseWindow();
    }
}

// With the window gone, nothing could end the pause.
void PauseGameMenu::OnDisable() {
    if (isOpened) Time::SetScale(1);
}

void PauseGameMenu::OpenPauseWindow() {
    pauseWindow->Show();
    Time::SetScale(0);
    PlatformCommunication::GameplayStop();
    isOpened = true;
}

void PauseGameMenu::ClosePauseWindow() {
    pauseWindow->Hide();
    Time::SetScale(1);
    PlatformCommunication::GameplayStat();
    isOpened = false;
}

void PauseGameMenu::MainMenu() {
    Time::SetScale(1);
    ScenesController::LoadMetaScene();
}

}  // namespace skidline
