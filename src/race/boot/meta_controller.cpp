/*
 * Starts the scene's `MainMenuUI` and passes on two requests, the race's start as a static event
 * and a level choice as a scene load; `ChooseLevel` needs `Initialize` first, which sets
 * `gameData`.
 */
#include "race/boot/meta_controller.h"

#include "core/data_controller.h"
#include "core/scenes_controller.h"
#include "engine/scene/find.h"
#include "race/hud/main_menu_ui.h"

namespace skidline {

bool MetaController::Initialize() {
    gameData = DataController::instance;
    const Ref<MainMenuUI> overlay = Find<MainMenuUI>();
    overlay->Initialize();
    initialized = true;
    return true;
}

void MetaController::StartRace() {
    OnStartRace.Raise();
}

void MetaController::ChooseLevel(int levelIndex) {
    gameData->ChooseLevel(levelIndex);
    ScenesController::LoadLevel();
}

}  // namespace skidline
