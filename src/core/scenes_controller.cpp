/*
 * Turns a request for the meta scene, a named race scene or a level's build index into one scene
 * load, with the overlay raised before it. A request that can't be met still ends in a load: an
 * unknown name goes to the meta scene, a bad index to a fixed one.
 */
#include "core/scenes_controller.h"

#include "core/data_controller.h"
#include "core/loading_screen.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace skidline::ScenesController {
namespace {

constexpr int kFirstTrackIndex = 1;

void ShowOverlay() {
    if (LoadingScreen::instance) LoadingScreen::instance->ShowLoadingWindow(true);
}

}  // namespace

void LoadMetaScene() {
    Log::Info("Start loading");
    ShowOverlay();
    Scenes::Current().Load(DataController::instance->IsVertical ? kMetaSceneVertical : kMetaScene);
    Log::Info("Loading started");
}

void LoadGameModeScene(std::string_view sceneName) {
    // Checked before the overlay goes up, because the fallback raises it itself.
    if (!Scenes::Current().Has(sceneName)) {
        Log::Error("There is no scene named \"{}\"", sceneName);
        return LoadMetaScene();
    }
    ShowOverlay();
    Scenes::Current().Load(sceneName);
}

void LoadLevel() {
    ShowOverlay();
    const DataController& hub = *DataController::instance;
    int index = hub.levelsDatabase.LevelOrFirst(hub.savingsData.currentLevel).sceneIndex;
    // With 5 scenes, indexes 0 to 4 pass, while -1 or 5 loads scene 1.
    if (index < 0 || index >= Scenes::Current().Count()) {
        Log::Error("В проекте нет сцены с build Index {}", index);
        index = kFirstTrackIndex;
    }
    Scenes::Current().Load(index);
}

void NewMetaLoadLevel() {
    LoadGameModeScene(DataController::instance->GetCurrentLevelConfig().sceneTechName);
}

}  // namespace skidline::ScenesController
