#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Button;
class View;

/// The pause window, opened and closed by its buttons or the P key.
class PauseGameMenu : public Component {
public:
    Ref<View> pauseWindow;
    Ref<Button> closePause, mainMenuButton;
    Ref<Button> openPause;  ///< The HUD's button, given by the `RaceController`.
    bool isOpened = false;

    void OpenPauseWindow();
    void ClosePauseWindow();
    /// Abandons the race, without a result.
    void MainMenu();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Sequence BindOpenButton();
};

}  // namespace skidline
