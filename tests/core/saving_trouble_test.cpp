#include <gtest/gtest.h>

#include "core/record/saving_system.h"
#include "driver/chests.h"
#include "driver/data_folder.h"
#include "engine/ui/ui_rect.h"
#include "rewards/daily/daily_rewards1.h"

namespace skidline::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCannotSave = "Progress cannot be saved";

void ClaimFirstGift(Game& game) {
    if (!game.Shows("Daily gifts")) game.TapAndSettle("Daily");
    game.TapAndSettle("Day 1");
    if (game.Shows("Gift")) game.TapAndSettle("Gift/Great");
}

bool FirstGiftClaimed() {
    return Find<DailyRewards1>()->rewards.at(0).isClaimed;
}

/// A folder where the file is a folder of its own, which can be neither read nor kept as a copy.
fs::path FolderWithUnreadable(std::string_view name) {
    const fs::path folder = MakeFolder();
    fs::create_directories(folder / name / "in the way");
    return folder;
}

/// Every save of the record fails from now on, until the obstacle goes.
fs::path BlockSaving(Game& game) {
    const fs::path obstacle = game.SaveFile().string() + ".tmp";
    SavingSystem::WaitUntilSaved();  // Else the writer may be using the name just then.
    fs::create_directories(obstacle / "in the way");
    game.ExpectError("Saving failed");
    game.Hub().Save();
    SavingSystem::WaitUntilSaved();
    game.Step();
    return obstacle;
}

// It used to pay the day-1 gift at every start, and saved nothing else of it.
TEST(SavingTrouble, AnUnreadableStorePaysNoGiftAndSaysWhy) {
    const fs::path folder = FolderWithUnreadable(kPreferencesName);
    {
        Game game = Game::InMeta({.dailyGifts = true, .dataFolder = folder});
        game.ExpectError("will not be saved");
        const int money = game.Record().money, diamonds = game.Record().diamonds;

        ClaimFirstGift(game);

        EXPECT_FALSE(FirstGiftClaimed());
        EXPECT_EQ(game.Record().money, money);
        EXPECT_EQ(game.Record().diamonds, diamonds);
        EXPECT_TRUE(game.ShowsText("Progress cannot be saved: a save file cannot be read"));
        EXPECT_EQ(game.Saved().money, money);
    }
    fs::remove_all(folder);
}

TEST(SavingTrouble, AnUnreadableRecordPaysNoRaceAndSaysWhyInThePlayersLanguage) {
    const fs::path folder = FolderWithUnreadable(kSaveName);
    {
        Game game({.language = "ru", .dataFolder = folder});
        game.ExpectError("will not be saved");
        game.Play();
        EXPECT_TRUE(game.ShowsText("Прогресс не сохраняется: файл сохранения не читается"));
        const int money = game.Record().money;

        game.FinishRace(1);
        game.Wait(1);

        EXPECT_EQ(game.Record().money, money);
        EXPECT_TRUE(game.Record().rarityChests.empty());
        EXPECT_TRUE(fs::is_directory(folder / kSaveName));
    }
    fs::remove_all(folder);
}

// A save that fails while playing refuses what follows, and the line goes once a save lands again.
TEST(SavingTrouble, AFailedSaveRefusesChestsAndGiftsUntilASaveLandsAgain) {
    Game game = Game::InMeta(WithChests(1, {.dailyGifts = true}));
    WaitOutChest(game, "Chest 1");
    EXPECT_FALSE(game.ShowsText(kCannotSave));
    const fs::path obstacle = BlockSaving(game);
    const int money = game.Record().money;

    EXPECT_TRUE(game.ShowsText("Progress cannot be saved: a file cannot be written"));
    game.Tap("Chest 1");
    game.Wait(1);
    EXPECT_EQ(game.Record().money, money);
    EXPECT_EQ(game.Record().rarityChests.size(), 1);
    ClaimFirstGift(game);
    EXPECT_FALSE(FirstGiftClaimed());

    fs::remove_all(obstacle);
    game.Hub().Save();
    SavingSystem::WaitUntilSaved();
    game.Step();
    EXPECT_FALSE(game.ShowsText(kCannotSave));
    ClaimFirstGift(game);
    EXPECT_TRUE(FirstGiftClaimed());
}

TEST(SavingTrouble, AFailedSavePaysNoRaceAndTheResultShowsNothingWon) {
    Game game = Game::InRace();
    BlockSaving(game);
    const int money = game.Record().money, gears = game.Record().gears;

    game.FinishRace(1);
    game.Wait(1);

    EXPECT_EQ(game.Record().money, money);
    EXPECT_EQ(game.Record().gears, gears);
    EXPECT_TRUE(game.ShowsText(kCannotSave));
}

// At the top it would lie over the race's heading, so in a race it sits under the HUD's top row, clear of all
// of it.
TEST(SavingTrouble, TheLineInARaceCoversNothingOfTheHud) {
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        Game game = Game::InRace("", 0, {.portrait = portrait});
        game.WaitUntil([&] { return game.Shows("Lap block"); });
        BlockSaving(game);
        ASSERT_TRUE(game.Shows("Saving trouble line"));

        const Rect line = ScreenRectOf(game.Shown("Saving trouble line"));
        for (const char* part : {"Place plate", "Speedometer", "Lap block/Level", "Lap block/Lap", "Lap bar",
                                 "Pause", "Respawn"}) {
            EXPECT_TRUE(line.Intersection(ScreenRectOf(game.Shown(part))).IsEmpty()) << part;
        }
    }
}

}  // namespace
}  // namespace skidline::test
