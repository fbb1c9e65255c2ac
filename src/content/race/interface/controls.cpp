/*
 * Builds the driving controls of a race on one canvas and hands them to the race controller.
 * Steering and pedals are two pairs of opposed buttons whose presses and releases call controller
 * commands directly. A joystick is built as well, and its adapter links it to the same controller.
 * Both sets are made in either orientation, so the controller's fields are filled, and the
 * orientation decides whether the brake or the stick is active.
 */
#include "content/race/interface/parts.h"
#include "content/ui/kit.h"
#include "race/hud/joystick_adapter.h"
#include "race/race_controller.h"

namespace skidline::race_interface {

using namespace kit;

namespace {

using Command = void (RaceController::*)();

struct Binding {
    Ref<Button> button;
    Command command;
};

/// Of two opposed buttons the one pressed last counts, and letting go of it hands back to the other.
void BindOpposed(RaceController& race, const Binding& first, const Binding& second, Command neutral) {
    // Each button is wired once as `own` and once as `other`. Hold left, then press right: the car
    // turns right. Let go of right and left takes over again; let go of left as well and `neutral`
    // runs.
    for (const auto& [own, other] : {std::pair(first, second), std::pair(second, first)}) {
        own.button->onPress.Subscribe(&race, own.command);
        // `other` is copied into the handler because the pairs are gone once this function
        // returns. `race` is held by reference, so it must live as long as the handler can be
        // called.
        own.button->onRelease.Subscribe(&race, [&race, other = other, neutral] {
            (race.*(other.button && other.button->IsHeld() ? other.command : neutral))();
        });
    }
}

Button& AddDrivingButton(Node parent, std::string name, const Place& place, const std::string& art,
                         Color color, std::vector<Key> keys) {
    Button& button = AddRoundButton(parent, std::move(name), place, art, color.WithAlpha(0.8f)).button;
    button.clickSound.clear();
    // The keys are alternatives for one button, so keyboard and touch share the press and release
    // handlers.
    button.keys = std::move(keys);
    return button;
}

void AddButtons(RaceController& race, SceneObject& canvas) {
    Button& left = AddDrivingButton(canvas, "Left", BottomLeft(44, 44, 210, 210), "arrow_left",
                                    palette::kBlue, {Key::Left, Key::A});
    Button& right = AddDrivingButton(canvas, "Right", BottomLeft(280, 44, 210, 210), "arrow_right",
                                     palette::kBlue, {Key::Right, Key::D});
    Button& gas = AddDrivingButton(canvas, "Gas", BottomRight(44, 44, 250, 250), "pedal_gas", palette::kGreen,
                                   {Key::Up, Key::W});
    Button& brake = AddDrivingButton(canvas, "Brake", BottomRight(316, 44, 180, 180), "pedal_brake",
                                     palette::kRed, {Key::Down, Key::S});
    BindOpposed(race, {left, &RaceController::TurnLeft}, {right, &RaceController::TurnRight},
                &RaceController::TurnUP);
    BindOpposed(race, {gas, &RaceController::Gass}, {brake, &RaceController::GassDown},
                &RaceController::GassUP);

    race.turnLeftButton = left.Object();
    race.turnRightButton = right.Object();
    race.gassButton = gas.Object();
    race.breakButton = brake.Object();
    // In portrait the brake is hidden, and the stick zone below is shown instead.
    brake.Object().SetActive(!IsPortrait());
}

void AddStick(RaceController& race, SceneObject& canvas) {
    // The bridge holds the gas down and overwrites the steering, which would leave the buttons dead.
    SceneObject& zone = AddGroup(canvas, "Stick zone", {{0, 0}, {1, 0.6f}, {}, {}});
    // Hiding the zone hides the stick too, since it is a child. It is still built, so the fields
    // set below refer to real objects.
    zone.SetActive(IsPortrait());

    auto& stick = AddGroup(zone, "Joystick", StickPlace()).Add<Joystick>();
    Image& groove =
        AddShape(stick, "Groove", Stretch(0, 0, 20, 20), Shape::Pill, palette::kInk.WithAlpha(0.45f));
    groove.sliceScale = 3;
    AddIcon(groove, Left(26, 0, 84, 84), "arrow_left", kWhite.WithAlpha(0.8f));
    AddIcon(groove, Right(26, 0, 84, 84), "arrow_right", kWhite.WithAlpha(0.8f));
    Image& knob = AddIcon(stick, Sized(190, 190), "button_round", palette::kYellow);
    AddIcon(knob, Center(0, 6, 124, 124), "handling");
    stick.knob = knob.Object();
    stick.radius = 130;
    stick.sidewaysOnly = true;
    zone.Add<NearJoystickZone>()._joystick = stick;

    // The adapter has to exist before its own links to the stick and the controller can be filled
    // in.
    race.joystick = zone.Add<JoystickAdapter>();
    race.joystick->joyStick = stick;
    race.joystick->_raceController = race;
    race.joysticBG = groove.Object();
    race.joysticBGWithoutAutoGass = AddIcon(stick, Sized(340, 340), "ring").Object();
    race.joysticHandler = knob.Object();
}

}  // namespace

void AddControls(RaceController& race) {
    SceneObject& canvas = MakeCanvas(race.Object().AddChild("Controls"), kControlsOrder).Object();
    race.raceUIGameobject1 = canvas;
    AddButtons(race, canvas);
    AddStick(race, canvas);
}

}  // namespace skidline::race_interface
