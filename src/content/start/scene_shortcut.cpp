#include "content/start/scene_shortcut.h"

#include "core/data_controller.h"
#include "core/loading_screen.h"
#include "core/scenes_controller.h"
#include "core/startup/start_screen_loading.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "race/boot/load_scene.h"

namespace skidline {

void SceneShortcut::OnStart() {
    KeepAcrossScenes(Object());
    StartSequence(Jump());
}

Sequence SceneShortcut::Jump() {
    Find<StartScreenLoading>()->StartGame();
    co_await Until([] { return Scenes::Current().IsLoading(); });

    DataController& hub = *DataController::instance;
    hub.ChooseGameMode(hub.gameModes.front().gameModeName);
    ScenesController::LoadGameModeScene(sceneName);
    co_await While([] { return Scenes::Current().IsLoading(); });

    // A track hides the overlay when it is ready; a test scene need not know about it.
    if (!Find<LoadScene>()) LoadingScreen::instance->ShowLoadingWindow(false);
    Destroy(Object());
}

}  // namespace skidline
