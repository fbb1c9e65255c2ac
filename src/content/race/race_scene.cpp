/*
 * Sets up what the track scenes share. A `LoadScene` on the object "Race" receives templates for
 * the drivers, the controllers, the sound and the services, whereas the camera, the overlay, the
 * audio control and the skid marks are created straight away.
 */
#include "content/race/race_scene.h"

#include "content/audio/audio_templates.h"
#include "content/devtools/race_tools.h"
#include "content/game_setup.h"
#include "content/race/race_camera.h"
#include "content/race/race_interface.h"
#include "content/race/result/result_screens.h"
#include "content/services/services_object.h"
#include "content/vehicles/catalog.h"
#include "engine/render/skid_marks.h"
#include "engine/scene/scene_object.h"
#include "race/boot/load_scene.h"
#include "race/boot/meta_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/result/gameover_controller.h"
#include "race/result/new_game_over_ui.h"

namespace skidline {
namespace {

constexpr int kGearsForARace = 10;

void BuildDrivers(SceneObject& root) {
    root.Add<DriversController>().carDirectionShower = DirectionMarkerTemplate();
}

void BuildStartGate(SceneObject& root) {
    root.Add<MetaController>();
}

void BuildGameover(SceneObject& root) {
    auto& controller = root.Add<GameoverController>();
    controller.gameoverData.gears = kGearsForARace;
    // The screen is built on the controller's own root, so the two are created together.
    controller.gameoverUINew = AddResultScreen(root);
}

// Fills in sources only. A source is a name with a function that builds onto a root object, so
// none of the builders above runs during this call.
void AddBootstrap() {
    auto& boot = SceneObject::Create("Race").Add<LoadScene>();
    boot.driversController.source = {"Drivers", BuildDrivers};
    boot.gameCamera.source = PlayerCameraTemplate();
    boot.raceController.source = RaceControllerTemplate();
    boot.metaController.source = {"Start gate", BuildStartGate};
    boot.gameoverController.source = {"Game over", BuildGameover};
    boot.gameAssets.source = GameAssetsTemplate();
    boot.soundManager.source = SoundManagerTemplate();
    boot.musicController.source = MusicPlayerTemplate();
    boot.adsAnalyticController.source = ServicesTemplate();
}

}  // namespace

MainMenuUI& AddRaceSystems() {
    AddBootstrap();
    AddMainCamera();
    MainMenuUI& overlay = AddRaceOverlay();
    Instantiate(AudioControlTemplate());
    SceneObject::Create("Skid marks").Add<SkidMarks>();
    // The tools enter the scene only in test mode; the mode is read once, while the scene is
    // built.
    if (GameSetup::Current().testMode) AddRaceTools();
    return overlay;
}

}  // namespace skidline
