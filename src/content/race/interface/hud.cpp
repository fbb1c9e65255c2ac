/*
 * Makes templates for the race display and for the coins that fly up when money is earned. One
 * builder serves both screen orientations and takes its positions from a layout table; it creates
 * the widgets and stores them in the panel component, with most texts left empty for later. A coin
 * is a fixed root with a moving child, and a small component on that child animates it once it
 * starts.
 */
#include "content/race/interface/parts.h"
#include "content/ui/kit.h"
#include "race/hud/race_top_panel.h"

namespace skidline::race_interface {

using namespace kit;

namespace {

struct HudLayout {
    Place place, lap, speed, pause, respawn;
};

// Landscape sets speed beside the place plate and respawn beside pause: 36 + 170 + 20 gives the
// 226, and 36 + 120 + 20 the 176.
const HudLayout kLandscape{.place = TopLeft(36, 30, 170, 190),
                           .lap = Top(0, 24, 680, 140),
                           .speed = TopLeft(226, 30, 290, 112),
                           .pause = TopRight(36, 30, 120, 124),
                           .respawn = TopRight(176, 30, 120, 124)};

// The narrow screen stacks the same blocks instead: respawn starts at 40 + 124 + 20 = 184, below
// pause.
const HudLayout kPortrait{.place = TopLeft(30, 40, 170, 190),
                          .lap = Top(20, 36, 620, 140),
                          .speed = TopLeft(30, 246, 290, 112),
                          .pause = TopRight(30, 40, 120, 124),
                          .respawn = TopRight(30, 184, 120, 124)};

void AddPlace(RaceTopPanel& hud, const Place& place) {
    Image& plate = AddCard(hud, "Place plate", place, palette::kOrange);
    AddCaption(plate, TopStrip(10, 42, 12), "Place", kSmall.Sized(32));
    hud.playerPositionUI = AddText(plate, "Position", Stretch(8, 8, 36, 8), "", kHuge.Sized(124));
    PopOnChange(*hud.playerPositionUI, 0.45f);
}

void AddLap(RaceTopPanel& hud, const Place& place) {
    SceneObject& block = AddGroup(hud, "Lap block", place);
    // Half of the block less the left inset. At a width of 680 this is 320, so the level text ends
    // at 340 and the lap text, 280 wide, begins at 344.
    const float half = place.size.x / 2 - 20;
    hud.raceCount =
        AddText(block, "Level", TopLeft(20, 0, half, 60), "", kBody.Left().Tinted(palette::kYellow));
    hud.lapUI = AddText(block, "Lap", TopRight(56, 0, half - 40, 60), "", kBody.Sized(46).Right());

    AddIcon(block, BottomRight(-26, 26, 76, 76), "flag");
    hud.lapProgressCounter =
        AddSlider(block, "Lap bar", BottomLeft(0, 0, place.size.x - 30, 90), palette::kGreen, "car");
    // The slider only shows progress, so the player must not be able to drag it.
    hud.lapProgressCounter->interactable = false;
}

void AddSpeed(RaceTopPanel& hud, const Place& place) {
    Image& dial = AddWell(hud, "Speedometer", place);
    hud.playerSpeedText = AddText(dial, "Speed", Stretch(10, 104, 0, 0), "0", kTitle.Sized(84).Right());
    hud.playerSpeedText->font = "Roboto-BlackItalic";
    AddIcon(dial, TopRight(24, 10, 56, 56), "speed");
    AddCaption(dial, BottomRight(10, 8, 84, 38), "km/h", kSmall);
}

void BuildHud(SceneObject& root, const HudLayout& layout) {
    MakeCanvas(root, kHudOrder);
    auto& hud = root.Add<RaceTopPanel>();
    AddPlace(hud, layout.place);
    AddLap(hud, layout.lap);
    AddSpeed(hud, layout.speed);

    hud.pauseButton = AddIconButton(root, "Pause", layout.pause, "pause");
    hud.pauseButton->keys = {Key::Escape};
    hud.ResetButton = AddIconButton(root, "Respawn", layout.respawn, "respawn");
    hud.pauseText = AddKeycap(*hud.pauseButton, BottomRight(-10, -10, 52, 52), "P");
    hud.respawnText = AddKeycap(*hud.ResetButton, BottomRight(-10, -10, 52, 52), "R");
}

/// Pops its object up, carries it off the road ahead and fades it, within the two seconds that a coin lives.
class CoinFlight : public Component {
public:
    Vec2 travel;     ///< Layout units.
    float hold = 0;  ///< Seconds for which it stays before it leaves.

private:
    void OnStart() override {
        // Reads `travel` and `hold`, so both must be set before the component starts.
        SceneObject& coin = Object();
        auto& group = coin.Require<UiGroup>();
        TweenScale(coin, Vec3(1), 0.25f).SetEase(Ease::OutBack);
        TweenLocalPosition(coin, coin.LocalPosition() + Vec3(travel, 0), 0.9f)
            .SetEase(Ease::OutCubic)
            .SetDelay(hold);
        // Fading ends at hold + 0.95 seconds, just after the movement. That is 1.65 seconds for a
        // big coin, which holds for 0.7, and 0.95 for a small one.
        TweenField(group, group.alpha, 0, 0.35f).SetDelay(hold + 0.6f);
    }
};

void BuildCoin(SceneObject& root, bool big) {
    const float size = big ? 130 : 72;
    SetPlace(root, Sized(size, size));
    SceneObject& flyer = AddGroup(root, "Flyer", Center(0, big ? 290 : 40, size * 2.6f, size));
    // Starts at nothing, because the first tween grows it to full size.
    flyer.SetLocalScale(Vec3(0));
    flyer.Add<UiGroup>();
    auto& flight = flyer.Add<CoinFlight>();
    // A big coin starts high and rises a little, from 290 to 360; a small one goes from 40 to 240.
    flight.travel = {0, big ? 70 : 200};
    flight.hold = big ? 0.7f : 0;

    if (big) AddRays(flyer, Left(-size * 0.6f, 0, size * 2.2f, size * 2.2f));
    Wobble(AddIcon(flyer, Left(0, 0, size, size), big ? "coin_pile" : "coin"), 10, 0.5f);
    const TextStyle style = kTitle.Sized(size * 0.75f).Left().Tinted(palette::kYellow);
    // The amount hangs on the flyer, so it moves and fades with the coin, while the component that
    // refers to it sits on the root.
    root.Add<UICoin>().money = AddText(flyer, "Amount", Stretch(size + 8, 0, 0, 0), "", style);
}

}  // namespace

Template HudTemplate(bool portrait) {
    // The flag is captured by value, since the builder may run long after this call.
    return {portrait ? "Race HUD Vertical" : "Race HUD",
            [portrait](SceneObject& root) { BuildHud(root, portrait ? kPortrait : kLandscape); }};
}

Template CoinTemplate(UICoinType type) {
    // Any type but BIG_OBJECT gives the small coin.
    const bool big = type == UICoinType::BIG_OBJECT;
    return {big ? "Big coin" : "Small coin", [big](SceneObject& root) { BuildCoin(root, big); }};
}

}  // namespace skidline::race_interface
