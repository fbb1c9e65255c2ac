/*
 * Starts the game in the current world. StartGame stores the set-up where GameSetup::Current finds
 * it, registers the scenes, checks the requested one and then loads the start scene.
 */
#include "content/game_setup.h"

#include <fmt/format.h>

#include "content/meta/meta_scene.h"
#include "content/models/model_library.h"
#include "content/physics_setup.h"
#include "content/start/start_scene.h"
#include "content/test_scenes/test_scenes.h"
#include "content/tracks/track_scene.h"
#include "core/scenes_controller.h"
#include "engine/base/errors.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "services/analytics/app_metrica_activator.h"

namespace skidline {
namespace {

/// In the order of their build indexes.
void AddScenes(Scenes& scenes) {
    // Both meta scenes below share one builder, so their layouts differ only by what that builder
    // reads.
    scenes.Add(std::string(kStartScene), BuildStartScene);
    AddTrackScenes();
    scenes.Add(std::string(ScenesController::kMetaScene), BuildMetaScene);
    scenes.Add(std::string(ScenesController::kMetaSceneVertical), BuildMetaScene);
    AddTestScenes();
}

}  // namespace

const GameSetup& GameSetup::Current() {
    return World::Current().Local<GameSetup>();
}

void StartGame(const GameSetup& setup) {
    // Stored before anything is built, because recipes read it through Current.
    World::Current().Local<GameSetup>() = setup;
    SetUpPhysics();

    Scenes& scenes = Scenes::Current();
    AddScenes(scenes);
    scenes.sceneLoaded.Subscribe([](const std::string& /*name*/) { ModelLibrary::ForgetUnused(); });
    // Can be checked only after the scenes are added, and stops a mistyped name before any scene
    // loads.
    if (!setup.scene.empty() && !scenes.Has(setup.scene)) {
        throw FatalError(fmt::format("there is no scene named \"{}\"; the scenes are: {}", setup.scene,
                                     fmt::join(scenes.Names(), ", ")));
    }
    AppMetricaActivator::Activate();
    // The start scene is loaded even when another was asked for; that name is only checked here.
    scenes.LoadNow(kStartScene);
}

}  // namespace skidline
