/*
 * Builds the countdown, the first race's key legend and the steering tutorial under one canvas,
 * and hands references to their pieces to the `MainMenuUI` that it adds there. The countdown and
 * the legend are both driven by `menu.onCountdown`: each subscribes a `Tick(int)`, and whatever
 * has to outlast a tick runs as a sequence of the component. The tutorial has no logic here and is
 * handed over switched off.
 */
#include <array>

#include "content/race/interface/parts.h"
#include "content/ui/key_legend.h"
#include "content/ui/kit.h"
#include "core/data_controller.h"
#include "engine/audio/audio.h"
#include "engine/scene/find.h"
#include "race/hud/main_menu_ui.h"
#include "race/race_controller.h"

namespace skidline::race_interface {

using namespace kit;

namespace {

/// Gives each number of the countdown its colour, its pop and its beep, and follows them with "GO!".
class CountdownShow : public Component {
public:
    Ref<Label> number;
    Ref<View> go;

    void Tick(int count) {
        PlayInterfaceSound(count > 0 ? "countdown" : "go");
        if (count == 0) {
            StartSequence(FlashGo());
            return;
        }
        // A count of 3 takes index 2, red; 2 takes orange and 1 yellow. `at` throws for a count
        // above 3 or below 0, so a longer countdown needs more colours here first.
        constexpr std::array kLights{palette::kYellow, palette::kOrange, palette::kRed};
        number->color = kLights.at(count - 1);
        // Goes back to a fifth before each tween, so that every number pops from the same size
        // however far the last one had grown.
        number->Object().SetLocalScale(Vec3(0.2f));
        TweenScale(number->Object(), Vec3(1), 0.35f).SetEase(Ease::OutBack);
    }

private:
    Sequence FlashGo() {
        go->Show();
        co_await Seconds(0.7f);
        go->Hide();
    }
};

/// Shows the keys in the first race, from the countdown until the player has been driving for a while.
class FirstRaceKeys : public Component {
public:
    void Tick(int count) {
        // Tested at each tick, so in any other race the legend is neither shown nor given a
        // sequence to hide it.
        if (DataController::instance->savingsData.raceCount != 1) return;
        if (count == 3) Object().Require<View>().Show();
        if (count == 0) StartSequence(HideOnceLearnt());
    }

private:
    static constexpr float kDrivingSeconds = 6;

    Sequence HideOnceLearnt() {
        const Ref<RaceController> race = Find<RaceController>();
        // The wait also ends if the controller is gone, and so never reads `gass` through an empty
        // reference. The lambda may borrow `race` because that lives in the coroutine's frame
        // across the suspension.
        co_await Until([&race] { return !race || race->gass > 0; });
        // Counted from the first touch of the gas, not from "GO!"; letting go again does not stop
        // the clock.
        co_await Seconds(kDrivingSeconds);
        Object().Require<View>().Hide();
    }
};

void AddCountdown(MainMenuUI& menu) {
    const float height = Oriented(170.0f, 380.0f);
    auto& show = menu.Object().Add<CountdownShow>();
    // The menu and the show share this label. It starts empty, and `CountdownShow` changes its
    // colour, scale and font but not its text.
    menu.raceCountDown = AddText(menu, "Countdown", Center(0, height, 500, 440), "", kHuge.Sized(320));
    show.number = menu.raceCountDown;
    show.go = AddView(menu, "Go", Center(0, height, 900, 320));
    Label& go = AddCaption(*show.go, Stretch(), "GO!", kHuge.Sized(230).Tinted(palette::kGreen));
    go.font = show.number->font = "Roboto-BlackItalic";
    menu.onCountdown.Subscribe(&show, &CountdownShow::Tick);
}

void AddFirstRaceKeys(MainMenuUI& menu) {
    const Place place = Oriented(Bottom(0, 14, 860, 156), Bottom(0, 346, 780, 156));
    View& view = AddView(menu, "First race keys", place, View::Motion::Fade);
    AddKeyLegend(view, Stretch());
    // The component must sit on the view's own object, where `FirstRaceKeys` looks for it with
    // `Require<View>`.
    menu.onCountdown.Subscribe(&view.Object().Add<FirstRaceKeys>(), &FirstRaceKeys::Tick);
}

/// Nothing in it catches touches: the stick beneath is what ends it.
void AddTutorial(MainMenuUI& menu) {
    SceneObject& hint = AddGroup(menu, "Steering tutorial");
    Image& card = AddCard(hint, "Card", Bottom(0, 516, 780, 170), palette::kPaper);
    AddCaption(card, Stretch(36, 36, 16, 26), "Drag left and right to steer", kHeading.Dark().Wrapped());

    // Takes the stick's own place, so that the points below are measured from its centre. The
    // stick is 520 wide, so the ends at -170 and 170 lie 90 inside its edges. They are groups
    // without size and serve as positions only.
    SceneObject& stick = AddGroup(hint, "Over the stick", StickPlace());
    menu.arrowLeftForVert = AddGroup(stick, "Left end", Center(-170, 0, 0, 0));
    menu.arrowRightForVert = AddGroup(stick, "Right end", Center(170, 0, 0, 0));
    menu.finger = AddGroup(stick, "Finger", Sized(0, 0));
    AddIcon(*menu.finger, Center(14, -84, 200, 200), "finger");

    SceneObject& arrows = AddGroup(menu, "Tutorial arrows", StickPlace());
    Pulse(AddIcon(arrows, Left(-190, 0, 170, 170), "arrow_left", palette::kYellow), 0.12f, 0.7f);
    Pulse(AddIcon(arrows, Right(-190, 0, 170, 170), "arrow_right", palette::kYellow), 0.12f, 0.7f);

    menu.controlHintVertical = hint;
    menu.arrowsobjects = arrows;
    // Switched off only after they are filled. The arrows are not a child of the hint, so each of
    // the two has to be switched on and off by itself.
    hint.SetActive(false);
    arrows.SetActive(false);
}

}  // namespace

MainMenuUI& BuildOverlay(SceneObject& canvas) {
    auto& menu = canvas.Add<MainMenuUI>();
    AddTutorial(menu);
    AddFirstRaceKeys(menu);
    AddCountdown(menu);
    return menu;
}

}  // namespace skidline::race_interface
