/*
 * Assembles the opening scene. The title screen, the loader and the audio control are created on
 * every call, while the hub, the overlay, the saving notice and the music are created when no
 * DataController is registered yet. StartScreenLoading ties the parts together: it receives the
 * loader and, on the first visit, the music controller.
 */
#include "content/start/start_scene.h"

#include "content/audio/audio_templates.h"
#include "content/game_setup.h"
#include "content/services/services_object.h"
#include "content/start/scene_shortcut.h"
#include "content/start/start_screen.h"
#include "content/tracks/track_scene.h"
#include "content/ui/loading_overlay.h"
#include "content/vehicles/catalog.h"
#include "core/config/config_loader.h"
#include "core/data_controller.h"
#include "core/language_selector.h"
#include "core/loading_screen.h"
#include "core/startup/game_loader.h"
#include "core/startup/start_screen_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/audio/music_controller.h"

namespace skidline {
namespace {

void AddHub(const GameSetup& setup) {
    SceneObject& object = SceneObject::Create("Data controller");
    object.Add<LanguageSelector>();
    auto& hub = object.Add<DataController>();
    hub.IsVertical = setup.portrait;
    hub.TestMode = setup.testMode;
    LoadConfiguration(hub, {.carTemplate = CarTemplate,
                            .partTemplate = PartTemplate,
                            .hasScene = [](std::string_view name) { return Scenes::Current().Has(name); },
                            .hasModeSetUp = IsModeSetUp});
}

SceneObject& AddLoader() {
    SceneObject& object = SceneObject::Create("Game loader");
    // Switched off before GameLoader goes in, so that loading does not begin with the scene; the
    // screen gets the reference through which it can be switched on.
    object.SetActive(false);
    object.Add<GameLoader>().adsAnalyticController = ServicesTemplate();
    return object;
}

}  // namespace

void BuildStartScene() {
    const GameSetup& setup = GameSetup::Current();
    StartScreenLoading& screen = AddStartScreen();
    screen.gameLoader = AddLoader();
    Instantiate(AudioControlTemplate());

    // The hub tells whether the lasting objects exist. Past this line a second call would make
    // duplicates of them.
    if (DataController::instance) return;
    AddHub(setup);
    AddLoadingOverlay();
    AddSavingTroubleLine();
    screen.musicController = Instantiate(MusicPlayerTemplate()).Require<MusicController>();
    if (!setup.scene.empty())
        SceneObject::Create("Scene shortcut").Add<SceneShortcut>().sceneName = setup.scene;
}

}  // namespace skidline
