/*
 * Builds the developers' window of grants and level jumps on the meta screen. AddCheatPanel puts a
 * TestMode on the window's root, and AddCheats fills its button fields, with TestMode also
 * supplying the amounts that the captions show. The level jumps are not built here: TestMode
 * receives a template and a parent to put them under. The button that opens the window is added
 * last, and only in test mode.
 */
#include "content/devtools/cheat_panel.h"

#include <fmt/format.h>

#include "content/devtools/tool_widgets.h"
#include "content/meta/meta_screen.h"
#include "core/data_controller.h"
#include "devtools/cheats/test_load_level_button.h"
#include "devtools/cheats/test_mode.h"

namespace skidline {
namespace {

using namespace kit;

constexpr Vec2 kCheatSize{430, 92};
constexpr Vec2 kJumpSize{264, 116};

// Recipe for one level jump. Both texts start empty, and the component gets references to them and
// to the button.
void BuildLevelJump(SceneObject& root) {
    SetPlace(root, Sized(kJumpSize.x, kJumpSize.y));
    auto& jump = root.Add<TestLoadLevelButton>();
    jump.button = MakeButton(root, palette::kCard);
    jump.modeName = AddText(root, "Mode", TopStrip(12, 34, 16), "", kSmall.Sized(26).Dark());
    jump.sceneName = AddText(root, "Scene", TopStrip(44, 48, 16), "", kBody.Sized(36));
}

void AddCheats(TestMode& cheats, SceneObject& grid) {
    const auto add = [&](const std::string& text, Color color) {
        return AddToolButton(grid, Sized(kCheatSize.x, kCheatSize.y), text, color);
    };
    // The caption is made from the same count that TestMode holds, so the two cannot drift apart:
    // a count of 500 coins reads "+500 coins".
    const auto grant = [&](int amount, std::string_view what, Color color) {
        return add(fmt::format("+{} {}", amount, what), color);
    };
    using namespace palette;
    cheats.addMoneyButton = grant(cheats.addMoneyCount, "coins", kGreen);
    cheats.addDiamondsButton = grant(cheats.addDiamondsCount, "diamonds", kGreen);
    cheats.addCups = grant(cheats.addCupsCount, "cups", kGreen);
    cheats.addChest = add("Fill chests", kGreen);
    // This button alone is subscribed here; the others are stored in fields of TestMode.
    grant(cheats.addTicketsCount, "police", kPurple)
        .button.onClick.Subscribe(&cheats, &TestMode::AddModePoliceTickets);
    cheats.addModeChallengesTickets = grant(cheats.addTicketsCount, "challenges", kPurple);
    cheats.addModeNitroTickets = grant(cheats.addTicketsCount, "nitro", kPurple);
    cheats.addModeBigfootTickets = grant(cheats.addTicketsCount, "big wheels", kPurple);
    cheats.openCurrentCar = add("Open this car", kBlue);
    cheats.openAllCustomization = add("Open all parts", kBlue);
    cheats.changeFontsButton = add("Swap fonts", kBlue);
    cheats.resetProgress = add("Reset progress", kRed);
}

}  // namespace

void AddCheatPanel(MetaScreen& screen) {
    const Window window =
        AddWindow(screen.windows, "Cheat panel",
                  {.size = Oriented<Vec2>({1840, 820}, {1000, 1560}), .color = palette::kPanelDark});
    window.title.text = "Cheats";
    window.HideOnClose();

    auto& cheats = window.root.Add<TestMode>();
    cheats.fontAsset = "Roboto-BlackItalic";
    // Two columns of 430 with a gap of 18 take 878 of the 880 width, and six rows of 92 with five
    // gaps take 642 of the 660 height. The twelve buttons fill those rows, so another one needs a
    // taller grid.
    const Place grid = Oriented(Left(0, 0, 880, 660), Top(0, 0, 880, 660));
    AddCheats(cheats, AddGrid(window.body, "Grants", grid, kCheatSize, 18, 2).Object());

    // Starts 20 past the grid, to its right in landscape (900 after 880) and below it in portrait
    // (680 after 660).
    Image& well = AddWell(window.body, "Level jumps", Oriented(Stretch(900, 0, 0, 0), Stretch(0, 0, 680, 0)));
    cheats.loadLevelButton = {"Level jump", BuildLevelJump};
    cheats.loadLevelButtonsParent = AddScrollGrid(well, "Levels", Stretch(12), kJumpSize, 12, 3).content;

    // The data controller must exist by now, as it is read without a check.
    if (!DataController::instance->TestMode) return;
    AddToolButton(screen.cheatSlot, Sized(110, 70), "DEV", palette::kRed)
        .button.onClick.Subscribe(&window.view, &View::Show);
}

}  // namespace skidline
