/*
 * Creates the controllers of a track scene, then initializes them one after another in a fixed
 * order. `OnStart` makes most instances before it starts the sequence, and the sequence raises
 * `OnSceneInitialized` and hides the loading window once the last one has reported ready.
 */
#include "race/boot/load_scene.h"

#include "core/data_controller.h"
#include "core/loading_screen.h"
#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "race/boot/meta_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/race_controller.h"
#include "race/result/gameover_controller.h"
#include "services/ads/ads_analytics_controller.h"
#include "support/audio/music_controller.h"
#include "support/audio/sound_manager.h"
#include "vehicle/camera/player_camera_switcher.h"

namespace skidline {
namespace {

template <class T>
void Create(ControllerSlot<T>& slot, SceneObject* parent) {
    slot.instance = Instantiate(slot.source, parent).template Require<T>();
}

template <class T>
void FindOrCreate(ControllerSlot<T>& slot) {
    slot.instance = Find<T>();
    if (!slot.instance) Create(slot, nullptr);
}

// Calls `Initialize` again in each frame until it returns true, so a controller must bear repeated
// calls. One that never gets there holds up those after it and leaves the loading window showing.
template <class T>
Sequence BringUp(Ref<T> controller, const char* name) {
    while (!controller->Initialize()) co_await NextFrame();
    Log::Info("{} initialized", name);
}

}  // namespace

void LoadScene::OnStart() {
    gameData = DataController::instance;
    loadingScreen = LoadingScreen::instance;
    loadingScreen->ShowLoadingWindow(true);

    // These exist before any is initialized, because one may look for another: `DriversController`
    // finds the camera while it spawns the player, ahead of the camera's own turn.
    Create(driversController, &Object());
    Create(gameCamera, &Object());
    Create(raceController, &Object());
    Create(metaController, &Object());
    Create(gameoverController, &Object());
    Create(gameAssets, &Object());
    Create(soundManager, &Object());
    FindOrCreate(musicController);
    StartSequence(InitializeControllers());
}

Sequence LoadScene::InitializeControllers() {
    FindOrCreate(adsAnalyticController);
    co_await BringUp(metaController.instance, "metaController");
    co_await BringUp(driversController.instance, "driversController");
    co_await BringUp(raceController.instance, "raceController");
    co_await BringUp(gameCamera.instance, "gameCamera");
    co_await BringUp(gameoverController.instance, "gameoverController");
    co_await BringUp(soundManager.instance, "soundManager");
    co_await BringUp(musicController.instance, "musicController");
    OnSceneInitialized.Raise();
    loadingScreen->ShowLoadingWindow(false);
}

}  // namespace skidline
