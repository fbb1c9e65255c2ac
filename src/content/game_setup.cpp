#include "content/game_setup.h"

#include <fmt/format.h>

#include "content/physics_setup.h"
#include "content/start/start_scene.h"
#include "content/test_scenes/test_scenes.h"
#include "content/tracks/track_scene.h"
#include "core/loading_screen.h"
#include "core/scenes_controller.h"
#include "engine/base/errors.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "services/analytics/app_metrica_activator.h"

namespace skidline {
namespace {

// PENDING(remove once the meta scenes have arrived)
void BuildBareScene() {
    LoadingScreen::instance->ShowLoadingWindow(false);
}

/// In the order of their build indexes.
void AddScenes(Scenes& scenes) {
    scenes.Add(std::string(kStartScene), BuildStartScene);
    AddTrackScenes();
    // PENDING(meta: the two meta scenes)
    scenes.Add(std::string(ScenesController::kMetaScene), BuildBareScene);
    scenes.Add(std::string(ScenesController::kMetaSceneVertical), BuildBareScene);
    AddTestScenes();
}

}  // namespace

const GameSetup& GameSetup::Current() {
    return World::Current().Local<GameSetup>();
}

void StartGame(const GameSetup& setup) {
    World::Current().Local<GameSetup>() = setup;
    SetUpPhysics();

    Scenes& scenes = Scenes::Current();
    AddScenes(scenes);
    if (!setup.scene.empty() && !scenes.Has(setup.scene)) {
        throw FatalError(fmt::format("there is no scene named \"{}\"; the scenes are: {}", setup.scene,
                                     fmt::join(scenes.Names(), ", ")));
    }
    AppMetricaActivator::Activate();
    scenes.LoadNow(kStartScene);
}

}  // namespace skidline
