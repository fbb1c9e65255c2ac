/*
 * Covers the life of the save file, from the first write through loading and repair to the end of
 * the game, using real files in a data folder. Saves are written in the background, so a test that
 * looks at the file directly calls SavingSystem::WaitUntilSaved() first, unless doing without the
 * wait is what it checks. StartWithSave puts a given text on disk and loads it, and game.Saved()
 * then shows what the file holds. Loading has to come before saving: a hub that has not read its
 * file does not write one.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/game_modes.h"
#include "core/record/saving_system.h"
#include "driver/data_folder.h"
#include "driver/game.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Can be called again on the same game, which then loads the new text in place of its current
// record.
void StartWithSave(Game& game, std::string_view text) {
    SavingSystem::WaitUntilSaved();  // So that no save of the game's lands on this one.
    std::ofstream(game.SaveFile()) << text;
    game.Hub().InitLoad();
}

TEST(SaveFile, AFirstStartWritesEveryKeyInOrderAndCompact) {
    Game game;
    game.Play();
    SavingSystem::WaitUntilSaved();

    const std::string text = Contents(game.DataFolder() / "savingsRelease2602.json").value_or("");
    const auto json = nlohmann::ordered_json::parse(text);
    // Counts the top-level keys, so one added or lost shows even outside the fragments compared
    // below.
    EXPECT_EQ(json.size(), 57);
    EXPECT_THAT(text, StartsWith(R"({"playTime":)"));
    // The fragments leave out the values of playTime and currentCar. They have no spaces or line
    // breaks between keys, so they also check that the text is compact.
    EXPECT_THAT(
        text,
        HasSubstr(
            R"(,"idSave":0,"isFirstSession":true,"language":"en","promptDone":false,"newPlayerName":"Hello!",)"
            R"("openLevels":[false,false,false],"raceCount":1,"money":100,"diamonds":22,"gears":0,)"
            R"("currentLevel":0,"currentCar":")"));
    EXPECT_THAT(
        text,
        HasSubstr(
            R"(","openedCars":0,"engineLevel":0,"controlLevel":0,"nitroLevel":0,"failCount":0,"difficulty":0,)"
            R"("winStreak":0,"loseStreak":0,"midStreak":0,"moneyForAdsLevel":0,"moneyForAdsRang":1,)"
            R"("templatesForAdsLevel":0,"templatesForAdsRang":1,"extraMoneyCountUp":1,)"
            R"("extraTemplatesCountUp":2,"inBonusLevel":false,"currentBonusLevel":0,"goldCupsCount":0,)"
            R"("cupsCount":0,"claimedCapRewards":[],"modTicketsWithThePolice":-1,)"
            R"("modWithBladesOnTheWayTickets":-1,"nitroModTickets":-1,"descentModTickets":-1,)"
            R"("bigFootsModTickets":-1,"modTicketsWithThePoliceAds":1,"modWithBladesOnTheWayTicketsAds":1,)"
            R"("nitroModTicketsAds":1,"descentModTicketsAds":1,"bigFootsModTicketsAds":1,"rarityChests":[],)"
            R"("moneyChestRewardCounter":0,"diamondsChestRewardCounter":0,"blueprintsChestRewardCounter":0,)"
            R"("ticketsChestRewardCounter":0,"carPartChestRewardCounter":0,"levelsData":[{)"));
    // For the long lists only the order of the keys is checked.
    EXPECT_THAT(text, ContainsRegex("carsData.*carPartsData.*championshipData.*currentChampionshipData.*"
                                    "playerCustomization.*achievementData.*gameModesProgress"));
}

TEST(SaveFile, MissingAndUnknownKeysLeaveTheOtherValuesIntact) {
    Game game;
    // `hat` and `paint` are unknown keys, the first with nested values that have to be skipped
    // whole. The gears are the lowest int, which must be read without overflowing.
    StartWithSave(game, R"({"money":777,"hat":{"a":[1]},"raceCount":9,"newPlayerName":"Зоя \"Z\"",
        "gears":-2147483648,"rarityChests":[2,0],"carsData":[{"id":"Mule","nitroLevel":2,"paint":3}],
        "gameModesProgress":[{"gameModeName":"GM_Bigfoots","completedLevels":4,"gameModeImage":{"id":0}}]})");

    const SavingsForSDKs saved = game.Saved();
    EXPECT_EQ(saved.money, 777);
    EXPECT_EQ(saved.gears, std::numeric_limits<int>::min());
    EXPECT_EQ(saved.newPlayerName, "Зоя \"Z\"");
    // Chests are stored as the numbers of the enum, so reordering ChestRarity would change what
    // existing saves mean.
    EXPECT_THAT(saved.rarityChests, ElementsAre(ChestRarity::Epic, ChestRarity::Simple));
    EXPECT_EQ(saved.bigFootsModTickets, -1);
    EXPECT_EQ(saved.FindCar("Mule")->nitroLevel, 2);
    // The saved car has no carLevel, so it gets the starting level 1 and not 0.
    EXPECT_EQ(saved.FindCar("Mule")->carLevel, 1);
    EXPECT_EQ(saved.FindGameMode(GameModes::kBigfoots)->completedLevels, 4);
}

TEST(SaveFile, EachDamagedOneIsKeptAndAFreshRecordStarts) {
    Game game;
    game.ExpectError("was kept as");
    // A text cut short, a string for a number, a number too big for an int, a list in place of the
    // record, and a null among the cars. One bad value rejects the whole file: the last text has a
    // readable money of 5, yet the player starts with 100.
    const std::vector<std::string> damaged{R"({"money":5)", R"({"money":"5"})", R"({"money":5e12})", "[5]",
                                           R"({"money":5,"carsData":[null]})"};
    for (const std::string& text : damaged) {
        StartWithSave(game, text);
        EXPECT_EQ(game.Saved().money, 100) << text;
    }
    // An empty file holds nothing worth keeping, so it adds no sixth copy to those counted below.
    StartWithSave(game, "");
    // A save in progress uses a file ending in .tmp, whose name would match the search below.
    SavingSystem::WaitUntilSaved();

    std::vector<std::string> copies;
    for (const auto& file : fs::directory_iterator(game.DataFolder())) {
        if (file.path().string().starts_with(game.SaveFile().string() + "."))
            copies.push_back(Contents(file).value_or(""));
    }
    // Each copy needs a name of its own; a shared one would leave only the latest text.
    EXPECT_THAT(copies, UnorderedElementsAreArray(damaged));
}

TEST(SaveFile, ADamagedOneThatCannotBeCopiedIsNeverOverwritten) {
    struct FullDisk : FolderFiles {
        using FolderFiles::FolderFiles;
        // Without a copy, the damaged text exists nowhere but in the save file itself.
        std::string KeepCopy(std::string_view) override { throw FileError("no space"); }
    };
    Stage stage;
    FullDisk disk(stage.DataFolder() / "full");  // The stage holds its own folder.
    // Has to be in place before LoadSavings, so that the load meets the disk that cannot keep
    // copies.
    World::Current().Provide<DataFiles>(disk);
    disk.Write("savingsRelease2602.json", "{broken");
    stage.ExpectError("will not be saved");

    EXPECT_FALSE(SavingSystem::LoadSavings());
    // After the failed copy this save is ignored, and the broken text stays as it was.
    SavingSystem::SaveData({});

    EXPECT_EQ(disk.Read("savingsRelease2602.json"), "{broken");
}

TEST(SaveFile, AFailedWriteLeavesTheOldFileWholeAndTheNextOneSucceeds) {
    Game game;
    StartWithSave(game, R"({"money":5})");
    SavingSystem::WaitUntilSaved();
    const fs::path obstacle = game.SaveFile().string() + ".tmp";
    // A save goes to the .tmp file first. A folder of that name cannot be opened for writing, and
    // with something in it cannot simply be replaced, so the write fails before the real file is
    // touched.
    fs::create_directories(obstacle / "in the way");
    game.ExpectError("Saving failed");

    game.Hub().AddMoney(1);
    EXPECT_EQ(game.Saved().money, 5);

    fs::remove_all(obstacle);
    game.Hub().AddMoney(1);
    // The failed save lost nothing in memory: 5 + 1 + 1.
    EXPECT_EQ(game.Saved().money, 7);
}

TEST(SaveFile, TheNewestOfQuickSavesIsWrittenAndReadBack) {
    Game game;
    game.Play();
    for (int money = 1; money <= 50; ++money) {
        game.Record().money = money;
        game.Hub().Save();
    }
    // Called without waiting first, so LoadSavings itself has to answer with the newest save,
    // whether or not the writer is done.
    EXPECT_EQ(SavingSystem::LoadSavings()->money, 50);
    SavingSystem::WaitUntilSaved();
    EXPECT_EQ(FromJson<SavingsForSDKs>(Contents(game.SaveFile()).value())->money, 50);
}

TEST(SaveFile, IsOnDiskOnceTheGameEnds) {
    Game game;
    game.Play();
    game.Record().money = 321;
    game.Hub().Save();
    // Ends the running game, which has to finish the pending write before it goes.
    game.Restart();
    // Straight from the disk, without waiting for the writer.
    EXPECT_THAT(Contents(game.SaveFile()).value_or(""), HasSubstr(R"("money":321,)"));
}

TEST(SaveFile, IsNotWrittenBeforeItWasRead) {
    Game game;
    // The hub has not loaded yet, and writing its untouched record now would replace any progress
    // on disk.
    game.Hub().Save();
    SavingSystem::WaitUntilSaved();
    EXPECT_FALSE(fs::exists(game.SaveFile()));
}

TEST(SaveFile, PlayTimeOnlyGrows) {
    Game game;
    StartWithSave(game, R"({"playTime":100})");
    const double start = game.Saved().playTime;
    // Setting the clock back five hours adds nothing, but the next interval is measured from the
    // new time: 1.5 + 0 + 2 = 3.5 seconds. Measured from the old time, the last 2 seconds would be
    // lost.
    for (const Ticks jump : std::initializer_list<Ticks>{1500ms, -5h, 2s}) {
        game.clock.now += jump;
        game.Hub().Save();
    }
    EXPECT_NEAR(game.Saved().playTime, start + 3.5, 1e-6);
    EXPECT_GE(start, 100);
}

TEST(SaveFile, IsBroughtInLineWithTheConfiguration) {
    Game game;
    StartWithSave(game, R"({
        "carsData":[{"id":"Gone"},{"id":"Comet","openingProcent":40,"carSettingsData":{"maxRang":9}}],
        "carPartsData":[{"id":"gone"},{"id":"gone"},{"id":"roof_fin","openingProcent":50}],
        "championshipData":[{"tournamentsData":[{"levelsInTournamentData":[{"playerPosition":2}]}]}],
        "achievementData":[{"achieventName":"Gone"},{"achieventName":"First win"}],
        "gameModesProgress":[{"gameModeName":"GM_Challenges","currentLevelIndex":700,"completedLevels":700},
                             {"gameModeName":"Gone"},
                             {"gameModeName":"2 GameMode","currentLevelIndex":2,"completedLevels":5},
                             {"gameModeName":"GM_NitroMadness","currentLevelIndex":3},
                             {"gameModeName":"GM_Bigfoots","currentLevelIndex":-1}]})");

    const SavingsForSDKs saved = game.Saved();
    const DataController& hub = game.Hub();
    EXPECT_EQ(saved.carsData.size(), hub.carsDatabase.carsConfigs.size());
    // Comet was saved at 40 percent, but it comes first in the record and is owned after loading.
    EXPECT_TRUE(saved.carsData[0]->IsOwned());
    // The settings come from the configuration and not from the save, so the 9 is dropped.
    EXPECT_EQ(saved.carsData[0]->carSettingsData.maxRang, 1);
    EXPECT_EQ(saved.carPartsData.size(), hub.carPartsDatabase.carParts.size());
    // Both `gone` entries are dropped, while roof_fin keeps its progress.
    EXPECT_EQ(saved.carPartsData[0]->openingProcent, 50);
    EXPECT_EQ(saved.levelsData.size(), hub.levelsDatabase.level.size());
    // The save had only the place; the level's name was filled in from the configuration.
    EXPECT_THAT(saved.championshipData[0].tournamentsData[0].levelsInTournamentData[0],
                FieldsAre("Meadow", 2, false));
    EXPECT_THAT(saved.achievementData, ElementsAre(Field(&AchievementData::achieventName, "First win")));
    ASSERT_EQ(saved.gameModesProgress.size(), hub.gameModes.size());
    for (size_t i = 0; i < hub.gameModes.size(); ++i) {
        // The modes follow the order of the configuration, whatever order the save had.
        EXPECT_EQ(saved.gameModesProgress[i]->gameModeName, hub.gameModes[i].gameModeName);
    }
    EXPECT_EQ(saved.FindGameMode(GameModes::kChallenges)->currentLevelIndex, 0);
    // The position was reset because the mode has no level 700, but the count of completed levels
    // is kept.
    EXPECT_EQ(saved.FindGameMode(GameModes::kChallenges)->completedLevels, 700);
    // A mode keeps its place while its level still exists; the three-level nitro mode has none at 3.
    EXPECT_THAT(*saved.FindGameMode(GameModes::kPolice), FieldsAre(1, 2, 5, "2 GameMode", _, _, _, _));
    EXPECT_EQ(saved.FindGameMode(GameModes::kNitro)->currentLevelIndex, 0);
    EXPECT_EQ(saved.FindGameMode(GameModes::kBigfoots)->currentLevelIndex, 0);
    // This part was not in the save at all, so its entry was added while loading.
    EXPECT_EQ(saved.FindCarPart("wheel_stock")->carPartName, "wheel_stock");
}

TEST(SaveFile, ValuesOutOfRangeFallBack) {
    for (const int wild : {std::numeric_limits<int>::min(), -7, 77, std::numeric_limits<int>::max()}) {
        Game game({.edit = [=](SavingsForSDKs& record) {
            record.difficulty = static_cast<Difficulty>(wild);
            record.currentLevel = record.currentBonusLevel = record.openedCars = record.raceCount = wild;
            record.winStreak = record.failCount = record.moneyForAdsRang = wild;
            record.currentChampionshipData = {wild, wild, wild};
            record.currentCar = "Gone";
            CarData& car = *record.FindCar("Comet");
            car.carLevel = car.engineLevel = car.nitroLevel = wild;
        }});
        DataController& hub = game.Hub();
        hub.InitLoad();

        // Clamped to the nearer end: -7 becomes EASY and 77 becomes VERY_HARD.
        EXPECT_EQ(hub.SetDifficulty(), wild < 0 ? Difficulty::EASY : Difficulty::VERY_HARD);
        // Two upgrade levels at the highest int have to add up without wrapping round. Otherwise
        // the rating would turn negative and the level would no longer look EASY.
        EXPECT_EQ(hub.GetDifficulty(hub.GetCurrentCar()->Rating()) == Difficulty::EASY, wild > 0);
        EXPECT_FALSE(hub.BuyImpr(DataController::kEngine));
        hub.CompleteLevel(1);
        hub.OpenCar("Mule");
        hub.OpenLevel();
        hub.ReplayBonusLevel();
        // An openedCars out of range matches no price, so opening Mule cost nothing.
        EXPECT_EQ(game.Saved().gears, 0);
        // The answer is the first bonus level's own difficulty, which is where a currentBonusLevel
        // such as -7 or 77 ends up.
        EXPECT_EQ(hub.GetDifficulty(20), hub.bonusLevelsDatabase[0].bonusLevelDifficulty);
    }
}

}  // namespace
}  // namespace skidline::test
