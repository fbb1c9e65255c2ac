/*
 * Creates the four layers of the meta scene, the counters and buttons of the home screen, and the
 * empty rectangles that features fill later. It only places things: apart from the LevelWindow
 * component, no behaviour is added here, and the buttons get their listeners from the features.
 * Every position is chosen for the current orientation at build time.
 */
#include "content/meta/meta_screen.h"

#include "meta/level_window/level_window.h"

namespace skidline {

using namespace kit;

namespace {

/// An icon over a caption.
ButtonParts AddEntry(Node parent, const std::string& name, const Place& place, const std::string& key,
                     const std::string& art, Color color) {
    ButtonParts entry = AddIconButton(parent, name, place, art, color);
    // The caption takes a quarter of the height and the icon the space above it. An entry 144 high
    // gets a caption of 36 with text of 28.8.
    const float captionHeight = place.size.y * 0.25f;
    SetPlace(*entry.icon, Stretch(12, 12, 10, captionHeight + 14));
    entry.label =
        &AddCaption(entry, BottomStrip(16, captionHeight, 10), key, kBody.Sized(captionHeight * 0.8f));
    entry.label->Object().name = "Caption";
    return entry;
}

/// Down the left edge, or across the top beside the league.
Place SmallEntryPlace(float index) {
    // In landscape, indices 0, 1 and 2 start at 130, 290 and 450 from the top, 16 apart. In
    // portrait they lie 362, 196 and 30 from the right edge, so index 0 is still the first, at the
    // left.
    return Oriented(TopLeft(30, 130 + 160 * index, 160, 144),
                    TopRight(30 + 166 * (2 - index), 130, 154, 140));
}

}  // namespace

MetaScreen AddMetaScreen() {
    SceneObject& home = AddCanvas("Home");
    // The first child of the home layer, so the counters and buttons added later lie in front of
    // it.
    auto& levelWindow = AddGroup(home, "Car window").Add<LevelWindow>();
    // In landscape the right margin of 670 clears the side panel, which takes 30 + 620 = 650.
    SceneObject& carArea =
        AddGroup(levelWindow, "Car area", Oriented(Stretch(210, 670, 220, 340), Stretch(30, 30, 380, 1110)));

    // Braced initialisers run in the order written, so this order also decides which children of
    // the home layer lie in front.
    return {
        .levelWindow = levelWindow,
        .home = home,
        .windows = AddCanvas("Windows", 10),
        .popups = AddCanvas("Popups", 20),
        .particles = AddCanvas("Particles", 30),
        .money =
            AddCounter(home, "Money", Oriented(TopLeft(30, 28, 250, 68), TopLeft(30, 34, 320, 68)), "coin"),
        .diamonds = AddCounter(home, "Diamonds",
                               Oriented(TopLeft(296, 28, 190, 68), TopLeft(376, 34, 260, 68)), "diamond"),
        .cups =
            AddCounter(home, "Cups", Oriented(TopLeft(502, 28, 186, 68), TopLeft(662, 34, 260, 68)), "cup"),
        .modesButton =
            AddEntry(home, "Modes", Oriented(BottomRight(680, 30, 270, 190), BottomRight(30, 290, 270, 200)),
                     "Modes", "mode_police", palette::kOrange),
        .dailyButton = AddEntry(home, "Daily", SmallEntryPlace(0), "Gifts", "gift", palette::kBlue),
        .storeButton = AddEntry(home, "Store", SmallEntryPlace(1), "Store", "shop", palette::kBlue),
        .championshipsButton =
            AddEntry(home, "Championships", SmallEntryPlace(2), "Tours", "cup_gold", palette::kBlue),
        .settingsButton = AddIconButton(home, "Settings", TopRight(30, 20, 100, 100), "settings"),
        .leagueSlot =
            AddGroup(home, "League slot", Oriented(TopRight(146, 16, 520, 110), TopLeft(30, 145, 520, 110))),
        .chestRow = AddGroup(home, "Chest row", BottomLeft(30, Oriented(26, 290), 730, 200)),
        .cheatSlot =
            AddGroup(home, "Cheat slot", Oriented(TopLeft(55, 620, 110, 70), BottomLeft(20, 10, 110, 70))),
        .carArea = carArea,
    };
}

}  // namespace skidline
