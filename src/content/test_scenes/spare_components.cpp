// The components that none of the game's own scenes carries.
#include "content/devtools/tool_widgets.h"
#include "content/test_scenes/test_scenes.h"
#include "content/test_scenes/test_yard.h"
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "core/data_controller.h"
#include "engine/audio/audio.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/spline/spline.h"
#include "meta/championship/championship_cards.h"
#include "meta/widgets/settings_buttons.h"
#include "race/drivers/police.h"
#include "race/track/game_trigger.h"
#include "services/idle_services.h"
#include "support/audio/audio_control.h"
#include "support/audio/volume_control.h"
#include "support/gpu_instancing_enabler.h"
#include "vehicle/feedback/car_engine_sound.h"
#include "vehicle/wheel_stabilazer.h"

namespace skidline {
namespace {

using namespace kit;

// Gathers a mute button, a slider and a percentage in one row and hands them to a VolumeControl,
// which does the work.
void AddVolumeControl(SceneObject& column) {
    SceneObject& row = AddGroup(column, "Volume control", Sized(560, 90));
    row.Add<AudioListener>();
    auto& volume = row.Add<VolumeControl>();
    const ButtonParts mute = AddIconButton(row, "Mute", Left(0, 0, 90, 90), "sound_on");
    volume._muteButton = mute;
    volume._volumeIcon = mute.icon;
    // The icon for sound on is read back from the button just made, so the two cannot differ. The
    // button's own image is the one given to VolumeControl to change.
    volume._volumeOnIcon = mute.icon->sprite;
    volume._volumeOffIcon = Sprite("sound_off");
    volume._volumeSlider = AddSlider(row, "Volume", Left(104, 0, 330, 80));
    // In decibels, as the stored volume is shared with the game's own slider.
    volume._volumeSlider->minValue = AudioControl::kSilent;
    // One value serves as both the top of the range and the default, so the default volume is the
    // loudest the slider allows.
    volume._volumeSlider->maxValue = volume._defaultVolume = AudioControl::kDefaultVolume;
    volume._volumeText = AddText(row, "Percent", Right(0, 0, 116, 60), "");
}

void AddLanguageButtons(SceneObject& column) {
    const RowLayout& row = AddRow(column, "Languages", Sized(560, 90));
    // The codes are held as std::string so that they can be joined to the prefix, which two bare
    // literals could not be: ru gives flag_ru.
    for (const std::string code : {"ru", "en", "tr", "pt", "es"}) {
        const ButtonParts flag = AddIconButton(row, code, Sized(96, 90), "flag_" + code);
        auto& language = flag.Object().Add<ChangelangButton>();
        language.lang = code;
        flag.button.onClick.Subscribe(&language, &ChangelangButton::SelectLang);
    }
}

// The column receives the buttons, while the panel around it is what SceneDependency is given to
// move. The three services each get an object of their own, outside the canvas.
void AddIdleServices(SceneObject& panel, SceneObject& column) {
    SceneObject::Create("Games services").Add<GPServices>();
    SceneObject::Create("Second ad network").Add<AppodealAdsControl>();
    SceneObject::Create("Social network").Add<FacebookManager>();

    const ButtonParts cloud = AddToolButton(column, Sized(560, 90), "Save in cloud");
    cloud.Object().Add<SaveInCloudButton>()._button = cloud;

    auto& banner = SceneObject::Create("Banner room").Add<SceneDependency>();
    banner._uiContainers = {panel};
    // Calls AccountAdsBanner by hand with 10, so that the shift can be tried with no advertisement
    // on the screen.
    AddToolButton(column, Sized(560, 90), "Lift above banner").button.onClick.Subscribe(&banner, [&banner] {
        banner.AccountAdsBanner(10);
    });
}

/// Posts for a police car to go after.
void AddPoliceChase(SceneObject& column) {
    auto& targets = SceneObject::Create("Police targets").Add<PoliceTargers>();
    for (const float x : {-14.0f, 14.0f}) {
        SceneObject& post = targets.Object().AddChild("Post");
        // A post is 3 high and placed by its centre, so a height of 1.5 stands it on the ground.
        // The two are 40 ahead of the police car, one to either side, so a change of target shows
        // as a turn.
        post.SetPosition({x, 1.5f, 40});
        AddSolidBox(post, {1, 3, 1}, palette::kRed);
        post.Add<GpuInstancingEnabler>();
        targets.policeTargets.emplace_back(post);
    }
    SceneObject& car = Instantiate(CarTemplate("Police"), {-1.5f, kRideHeight, 0}, {});
    car.Add<EngineSoundScript>();
    // The result is dereferenced unchecked, which relies on the list having entries; the loop
    // above adds two. A random choice can name the same post again, and then the press changes
    // nothing that can be seen.
    AddToolButton(column, Sized(560, 90), "Send the police").button.onClick.Subscribe(&car, [&car, &targets] {
        car.Require<PoliceAI>().ChangeTarget(*targets.GetRandomTarger());
    });
}

void AddSprungWheel() {
    SceneObject& wheel = SceneObject::Create("Sprung wheel");
    wheel.SetPosition({2, 2, 0});
    AddSolidBox(wheel, {0.4f, 1, 1}, palette::kInk);
    wheel.Add<RigidBody>();
    // The joint acts on the rigid body, which is therefore added first. The vertical motion is
    // limited and sprung; the other axes keep the joint's defaults.
    auto& joint = wheel.Add<ConfigurableJoint>();
    joint.yMotion = ConfigurableJoint::Motion::Limited;
    joint.spring = 25;
    wheel.Add<WheelStabilazer>();
}

void AddSplineTrigger() {
    SceneObject& object = SceneObject::Create("Spline trigger");
    object.Add<Spline>().SetPoints({{0, 0, 0}, {0, 0, 40}}, false);
    object.Add<AddCarsToTrigger>().AddCarToTrigger();
}

}  // namespace

void BuildSpareComponents() {
    AddYard();
    AddFixedCamera({0, 5, -12}, {0, 0, 4});
    SceneObject& canvas = AddNote("Components that none of the game's own scenes carries.");
    SceneObject& panel =
        AddPanel(canvas, "Controls", BottomRight(30, 100, 630, 596), palette::kPanelDark).Object();
    // The rows fit as follows: the panel is 596 high, and margins of 20 and 30 leave 546. Five
    // rows of 90 with four gaps of 16 take 514. A sixth would need 106 more, so the panel would
    // have to grow.
    SceneObject& column = AddColumn(panel, "Column", Stretch(20, 20, 20, 30), 16).Object();
    panel.Add<UiClip>();
    panel.Add<ChampionshipUIObject>().tournamentsLayout = column;

    // The column stacks its rows in the order of these calls. The last two builders add objects to
    // the yard and no controls.
    AddVolumeControl(column);
    AddLanguageButtons(column);
    AddIdleServices(panel, column);
    AddPoliceChase(column);
    AddSprungWheel();
    AddSplineTrigger();
    // Reads the hub, so a DataController must exist before this scene is built.
    SceneObject::Create("Level types").Add<LevelTypesDatabase>().levelTypes =
        DataController::instance->defaultLevelTypes;
}

}  // namespace skidline
