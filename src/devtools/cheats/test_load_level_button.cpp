/*
 * A click takes the mode and scene from the labels, stores the level index as the mode's progress
 * and loads the scene.
 */
#include "devtools/cheats/test_load_level_button.h"

#include "core/data_controller.h"
#include "core/scenes_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace skidline {

void TestLoadLevelButton::OnStart() {
    button->onClick.Subscribe(this, &TestLoadLevelButton::OnCLick);
}

void TestLoadLevelButton::OnCLick() {
    DataController& hub = *DataController::instance;
    hub.ChooseGameMode(modeName->text);
    // Works on the current mode, so the choice above must come first.
    hub.SetGameModeProgress(*hub.CurrentGameMode, levelIndex, levelIndex);
    ScenesController::LoadGameModeScene(sceneName->text);
}

}  // namespace skidline
