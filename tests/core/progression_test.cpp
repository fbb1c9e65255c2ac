/*
 * Checks how finishing races moves the player on through levels, the bonus race, difficulty,
 * rewards, tournaments, game modes and achievements. The tests feed places, ratings or choices to
 * the hub or its achievements system, then read the return value, the record in memory or the
 * saved one. State carries over from call to call, so the order of the places within a test
 * matters.
 */
#include "core/game_modes.h"
#include "core/loaded_hub.h"

namespace skidline::test {
namespace {

using namespace testing;
using Progression = LoadedHub;
using enum Difficulty;

TEST_F(Progression, FourWinsOpenTheBonusRaceWhichPaysNoCups) {
    hub.CompleteLevel(3);
    EXPECT_THAT(game.Saved().GetCurrentLevelData(), FieldsAre(_, 3, true)) << "a podium place passes it";
    // Three wins among these five races, so the bonus race is still one win away.
    for (const int place : {1, 2, 7, 1, 1}) hub.CompleteLevel(place);
    EXPECT_FALSE(record.inBonusLevel);

    hub.CompleteLevel(1);
    EXPECT_TRUE(game.Saved().inBonusLevel);
    hub.CompleteLevel(1);

    SavingsForSDKs saved = game.Saved();
    // The count starts at 1, and eight races were completed, the bonus race included.
    EXPECT_EQ(saved.raceCount, 9);
    EXPECT_EQ(saved.cupsCount, 150);
    EXPECT_EQ(hub.cachedCupsForMeta, 150);
    EXPECT_EQ(saved.goldCupsCount, 0);
    EXPECT_THAT(saved.GetCurrentLevelData(), FieldsAre(_, 1, true));
}

TEST_F(Progression, DifficultyFollowsStreaks) {
    // Three wins raise NORMAL even with podium places between them, but a loss starts the count
    // again. Two losses lower it unless a win comes between. From HARD, three middle places lower
    // it as well. After a change the count starts afresh, so three losses take HARD to NORMAL and
    // not on to EASY.
    const struct {
        Difficulty from;
        std::vector<int> places;
        Difficulty to;
    } cases[] = {
        {NORMAL, {1, 1, 1}, HARD},         {NORMAL, {1, 2, 1, 3, 1}, HARD}, {NORMAL, {1, 1, 4, 1}, NORMAL},
        {NORMAL, {4, 2, 8}, EASY},         {NORMAL, {4, 1, 4}, NORMAL},     {HARD, {2, 3, 5, 2}, NORMAL},
        {HARD, {2, 2, 1, 2}, HARD},        {HARD, {4, 4, 4}, NORMAL},       {EASY, {4, 4, 2, 2, 2}, EASY},
        {VERY_HARD, {1, 1, 1}, VERY_HARD},
    };
    for (const auto& each : cases) {
        record.difficulty = each.from;
        // The cases share one record, so a streak left by the previous case would count in this
        // one.
        record.winStreak = record.midStreak = record.loseStreak = 0;
        for (const int place : each.places) hub.UpdateDifficulty(place);
        EXPECT_EQ(game.Saved().difficulty, each.to) << PrintToString(each.places);
    }
}

TEST_F(Progression, ALevelIsRatedAgainstTheCar) {
    const int hardness = hub.GetCurrentLevelConfig().levelHardness;
    // The shortfall is the level's hardness minus the car's rating. The values sit on both sides
    // of each limit: 10 is still NORMAL, 11 is HARD.
    for (const auto& [shortfall, label] :
         {std::pair{-10, EASY}, {-9, NORMAL}, {10, NORMAL}, {11, HARD}, {20, HARD}, {21, VERY_HARD}}) {
        EXPECT_EQ(hub.GetDifficulty(hardness - shortfall), label) << shortfall;
    }
}

TEST_F(Progression, APlacePaysMoreWhenItBeatsTheBest) {
    const LevelInTournamentConfig level{.carTemplatesAmount = 10};
    // `last` is the best place so far, 0 for none. A win after a third place pays as much as a
    // first win, improving second to first pays 186, and repeating a win 62. Fourth place pays
    // money but no blueprints.
    const struct {
        int last, place, money, blueprints;
    } cases[] = {{0, 1, 250, 10}, {3, 1, 250, 10}, {2, 1, 186, 6}, {1, 1, 62, 2},
                 {0, 2, 126, 6},  {1, 2, 62, 2},   {0, 3, 62, 2},  {0, 4, 62, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} after {}", each.place, each.last));
        EXPECT_EQ(hub.CalculateCurrencyForPosition(level, each.last, each.place, 0), each.money);
        // The last argument selects the currency: 0 for money, 1 for blueprints.
        EXPECT_EQ(hub.CalculateCurrencyForPosition(level, each.last, each.place, 1), each.blueprints);
    }
    record.inBonusLevel = true;
    EXPECT_EQ(hub.CalculateCurrencyForPosition(level, 0, 1, 0), 500);
}

TEST_F(Progression, TheLastTournamentCompletesItsChampionship) {
    auto& tournaments = record.championshipData[0].tournamentsData;
    for (TournamentData& tournament : tournaments) {
        // With every level passed beforehand, a fifth place, which passes nothing itself, is
        // enough to finish a tournament.
        for (auto& level : tournament.levelsInTournamentData) level.levelPassed = true;
    }
    hub.ChooseChampionship(0);
    hub.CompleteLevel(5);
    EXPECT_FALSE(tournaments[0].tournamentPassed) << "none was chosen";

    for (int number = 0; number < std::ssize(tournaments); ++number) {
        EXPECT_FALSE(record.championshipData[0].championshipPassed);
        hub.ChooseTournament(number);
        hub.CompleteLevel(5);
    }
    EXPECT_TRUE(record.championshipData[0].championshipPassed);
    // The player has been moved on to championship 1, with no tournament chosen in it.
    EXPECT_THAT(game.Saved().currentChampionshipData, FieldsAre(1, -1, 0));
}

TEST_F(Progression, AModeRunsThroughItsLevelsAndStartsOver) {
    hub.ChooseGameMode(GameModes::kBonus);
    const auto& levels = hub.GetGameModeConfig(GameModes::kBonus).levels;
    // Nothing has been completed yet, so there is no level to go back to and the first stays
    // current.
    hub.ReplayBonusLevel();
    for (const LevelInGamemode& level : levels) {
        EXPECT_EQ(&hub.GetCurrentGameModeLevelConfig(), &level);
        hub.CompleteGameModeLevel();
    }
    // Goes back to the level just finished; completing that one again leads round to the first.
    hub.ReplayBonusLevel();
    EXPECT_EQ(&hub.GetCurrentGameModeLevelConfig(), &levels.back());
    hub.CompleteGameModeLevel();
    EXPECT_EQ(&hub.GetCurrentGameModeLevelConfig(), &levels.front());
}

TEST_F(Progression, UnknownModesAndLevelTypesFallBack) {
    GameModeDatabes& main = hub.gameModes[0];
    game.ExpectError("No game mode found for Moon set gameMode to " + main.gameModeName);
    hub.ChooseGameMode("Moon");
    EXPECT_EQ(hub.CurrentGameMode, record.gameModesProgress[0]);

    // An empty name takes the mode's default quietly, while an unknown one also logs an error.
    EXPECT_EQ(hub.GetLevelTypeConfig("").levelTypeName, main.gameModeDefaultLevelConfig);
    EXPECT_EQ(game.CountLogged("No level type"), 0);

    game.ExpectError("No level type found for Odd set level type to ");
    EXPECT_EQ(hub.GetLevelTypeConfig("Odd").levelTypeName, main.gameModeDefaultLevelConfig);
    main.levelTypes.clear();
    // Once the mode has no level types left, the first of the hub's own defaults is used.
    EXPECT_EQ(&hub.GetLevelTypeConfig("Odd"), hub.defaultLevelTypes.data());
}

TEST_F(Progression, AchievementsCountUntilTheirGoal) {
    hub.achievementDatabase->achievements = {{"One", "First_place", 1}, {"Three", "First_place", 3}};
    hub.achievementsSystem.UpdateAchievement(AchievementsTypes::breakObjects, 1);
    for (int win = 0; win < 2; ++win)
        hub.achievementsSystem.UpdateAchievement(AchievementsTypes::firstPlace, 1);

    // The first win met the goal of 1, so the second does not raise that count any further.
    EXPECT_THAT(game.Saved().achievementData, ElementsAre(FieldsAre("One", "First_place", 1, true),
                                                          FieldsAre("Three", "First_place", 2, false)));
}

TEST_F(Progression, AchievementsThatAreNoLongerConfiguredAreDroppedAndTheRestKept) {
    hub.achievementDatabase->achievements = {{"One", "First_place", 1}};
    record.achievementData = {{"Gone", "First_place", 4, false}, {"One", "First_place", 1, true}};
    hub.achievementsSystem.CleanupObsoleteAchievements();

    EXPECT_EQ(game.CountLogged("Marking achievement for removal: Gone"), 1);
    EXPECT_EQ(game.CountLogged("Removed 1 obsolete achievements from save data"), 1);
    EXPECT_THAT(game.Saved().achievementData, ElementsAre(FieldsAre("One", "First_place", 1, true)));

    // Nothing of a type that no achievement counts is saved.
    record.money = 777;
    hub.achievementsSystem.UpdateAchievement(AchievementsTypes::breakObjects, 1);
    hub.achievementsSystem.CleanupObsoleteAchievements();
    // The 777 is only in memory, so it would be in the save if either call had written one.
    EXPECT_NE(game.Saved().money, 777);
    EXPECT_THAT(record.achievementData, SizeIs(1));
}

}  // namespace
}  // namespace skidline::test
