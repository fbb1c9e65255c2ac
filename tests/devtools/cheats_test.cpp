/*
 * Presses the developer cheats as a user would and compares the saved record, the screen and the
 * scene's objects with what they were before. OpenCheats has to come first, since popups may cover
 * the DEV button. Cheats that go back to the start scene are followed by PlayFromTheStartScreen,
 * so that the objects are compared in the same kind of scene.
 */
#include "core/game_modes.h"
#include "devtools/cheats/test_load_level_button.h"
#include "devtools/cheats/test_mode.h"
#include "driver/game.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "meta/level_window/level_window.h"
#include "meta/modes/ticket_ui.h"
#include "platform/preferences.h"
#include "race/race_controller.h"
#include "rewards/chests/chest_ui.h"

namespace skidline::test {
namespace {

/// Past whatever has opened by itself.
void DismissPopups(Game& game) {
    game.Wait(1);
    // Closes one popup per round until DEV can be reached. The second condition ends the loop when
    // there is nothing left to close, and a DEV button still out of reach then shows up at the
    // caller's tap.
    while (!game.CanTap("DEV") && game.CanTap("Close")) {
        game.Tap("Close");
        game.Wait(0.5f);
    }
}

void OpenCheats(Game& game) {
    DismissPopups(game);
    game.Tap("DEV");
    game.Wait(0.3f);
}

std::vector<std::string> ObjectsInPlay() {
    std::vector<std::string> names;
    for (const SceneObject* object : TopLevelObjects()) {
        // Names are kept with their repeats, so an object that exists twice makes the list differ.
        if (object->IsActive()) names.push_back(object->name);
    }
    // Sorted because the order of the objects may change when a scene is loaded again, and that is
    // no difference here.
    std::ranges::sort(names);
    return names;
}

void PlayFromTheStartScreen(Game& game) {
    game.WaitUntil([&] { return game.SceneName() == "Start"; });
    game.Step();
    game.Play();
    game.Wait(1);
}

TEST(Cheats, AreGoneOutsideTestMode) {
    Game game = Game::InMeta();
    game.Step();
    // Looks for the components as well as the button, since a hidden panel could still be alive in
    // the scene.
    EXPECT_FALSE(Find<TestMode>() || Find<TestLoadLevelButton>() || game.Shows("DEV"));
}

TEST(Cheats, ChangeTheSavedRecord) {
    Game game = Game::InMeta(
        {.testMode = true, .edit = [](auto& record) { record.rarityChests = {ChestRarity::Epic}; }});
    OpenCheats(game);
    // Taken once the cheats are open, so that whatever the start itself changed is not counted as
    // a cheat's doing.
    const SavingsForSDKs before = game.Saved();
    const std::shared_ptr<CarData> locked = game.Hub().GetNextCarForOpen();
    // "Open this car" acts on the car shown in the shop, so a locked one has to be put there
    // first.
    Find<LevelWindow>()->SetCurrentCarInShop(locked);

    for (const char* cheat :
         {"+10000 coins", "+100 diamonds", "Fill chests", "+3 big wheels", "+3 nitro", "+3 nitro",
          "+3 challenges", "+3 police", "Open this car", "Open all parts", "Swap fonts"})
        game.Tap(cheat);
    EXPECT_EQ(game.Record().rarityChests.size(), 3u) << "one press fills the row";
    // Pressed again on a full row, which must stay at three chests.
    game.Tap("Fill chests");

    const SavingsForSDKs saved = game.Saved();
    EXPECT_EQ(saved.money, before.money + 10000);
    EXPECT_EQ(saved.diamonds, before.diamonds + 100);
    EXPECT_EQ(saved.rarityChests, (std::vector{ChestRarity::Epic, ChestRarity::Simple, ChestRarity::Simple}));
    EXPECT_EQ(FindAll<ChestUI>().size(), 3u);
    // Tickets start at -1 in a fresh record, so one press gives -1 + 3 = 2, and the two nitro
    // presses give 5. The further police press below takes 2 to 5 as well.
    EXPECT_EQ((std::array{saved.bigFootsModTickets, saved.nitroModTickets, saved.modWithBladesOnTheWayTickets,
                          saved.modTicketsWithThePolice}),
              (std::array{2, 5, 2, 2}));
    EXPECT_EQ(saved.currentCar, locked->id);
    EXPECT_TRUE(saved.FindCar(locked->id)->IsOwned());
    EXPECT_TRUE(std::ranges::all_of(saved.carPartsData, &CarPartData::IsOwned));
    EXPECT_EQ(game.Shown("DEV").GetInChildren<Label>()->font, "Roboto-BlackItalic");

    game.Tap("+3 police");
    const std::vector<TicketUI*> labels = FindAll<TicketUI>();
    const auto police = std::ranges::find(labels, GameModes::kPolice, &TicketUI::_modeName);
    // Has to stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(police, labels.end());
    EXPECT_EQ((*police)->_text->text, "5") << "the counters redraw at once";
}

TEST(Cheats, JumpIntoALevel) {
    Game game = Game::InMeta({.portrait = true, .testMode = true});
    OpenCheats(game);

    game.Tap("GM_Challenges 1");
    game.WaitForScene();

    // The number on the button counts from 0, so "GM_Challenges 1" is the second level of the
    // mode.
    EXPECT_EQ(game.SceneName(), game.Hub().GetGameModeConfig("GM_Challenges").levels[1].sceneName);
    EXPECT_TRUE(Find<RaceController>()->initialized);
    const auto progress = game.Saved().FindGameMode("GM_Challenges");
    // The jump also counts the level before it as completed: index 1 goes with one completed
    // level.
    EXPECT_EQ(std::pair(progress->currentLevelIndex, progress->completedLevels), std::pair(1, 1));
}

TEST(Cheats, CupsGoThroughTheStartSceneAndDoubleNothing) {
    Game game = Game::InMeta({.testMode = true});
    OpenCheats(game);
    const std::vector<std::string> before = ObjectsInPlay();

    game.Tap("+50 cups");
    PlayFromTheStartScreen(game);

    EXPECT_EQ(game.Saved().cupsCount, 50);
    // An object that survives scene changes and is made again by the start scene would appear
    // twice here.
    EXPECT_EQ(ObjectsInPlay(), before);
}

TEST(Cheats, ResetLeavesAFreshPlayableGame) {
    Game game = Game::InMeta({.testMode = true, .edit = [](auto& record) { record.money = 9000; }});
    OpenCheats(game);
    game.Tap("Fill chests");
    auto& preferences = Provided<Preferences>();
    preferences.SetString("RewardData", "stale");
    // Well-formed chest data, so that if the reset left it behind it could come back as a chest in
    // the row, which the check for no ChestUI would catch.
    preferences.SetString("ChestData", R"({"chests":[{"state":2,"endTime":0,"duration":60,"rarity":0}]})");
    const std::vector<std::string> before = ObjectsInPlay();

    game.Tap("Reset progress");
    game.WaitUntil([&] { return game.SceneName() == "Start"; });
    // Checked before playing on, because the game may write these keys anew once it runs.
    EXPECT_FALSE(preferences.HasKey("ChestData") || preferences.HasKey("RewardData"));
    PlayFromTheStartScreen(game);

    // The reset leaves 3 here, not the 1 of a fresh record, so Play opens the meta scene instead
    // of the first race. The finished race below makes it 4.
    EXPECT_EQ(game.Saved().raceCount, 3);
    EXPECT_EQ(game.Saved().money, 100);
    EXPECT_THAT(FindAll<ChestUI>(), testing::IsEmpty());
    EXPECT_EQ(ObjectsInPlay(), before);

    DismissPopups(game);
    game.Tap("Race");
    // The controller does not exist until the race scene has loaded, so it is tested for null
    // before its flag is read.
    game.WaitUntil([] { return Find<RaceController>() && Find<RaceController>()->initialized; });
    game.FinishRace(1);
    EXPECT_EQ(game.Saved().raceCount, 4);
}

}  // namespace
}  // namespace skidline::test
