/*
 * Works the developer tools of a race through their buttons and text fields, then reads the result
 * from the live race, the driver preset, the player's car or the saved record. A scene opened by
 * name has the tools unless they are turned off, so most tests start with InScene. Enter is the
 * way in for typed values, and Return is what hands the text over.
 */
#include "devtools/tuning/level_ui_button.h"
#include "driver/autopilot.h"
#include "driver/game.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/race_controller.h"
#include "vehicle/drift_controller.h"

namespace skidline::test {
namespace {

DriftController& Car() {
    // Looks the car up anew at each call, so it stays right after a scene change, but it needs a
    // race scene whose player car exists.
    return *Find<DriversController>()->playerCar;
}

void Enter(Game& game, std::string_view field, std::string text) {
    game.Tap(field);
    game.Type(std::move(text));
    game.Press(Key::Return);
}

TEST(RaceTools, AreAbsentOutsideTestMode) {
    EXPECT_FALSE(Game::InRace().Shows("Race tools"));
    EXPECT_FALSE(Game::InScene("Meadow", {.developerPanels = false}).Shows("Race tools"));
}

TEST(RaceTools, LapButtonsEndARunningRaceSooner) {
    Game game = Game::InScene("Meadow");
    Autopilot(game).DriveFor(5);
    game.Tap("Tuning");
    // A race starts with 3 laps here: one press up gives 4, three down give 1, and the last press
    // must leave it at 1.
    for (const auto& [button, laps] : {std::pair("+1", 4), {"-1", 3}, {"-1", 2}, {"-1", 1}, {"-1", 1}}) {
        game.Tap(button);
        EXPECT_EQ(Find<RaceController>()->laps, laps);
        EXPECT_EQ(game.TextOf("Lap count"), std::to_string(laps));
    }
    game.Tap("Tuning window/Close");

    Autopilot(game).DriveToTheFlag();

    const CarInRaceController& player = *Find<DriversController>()->playerPosition;
    // The lap counter has moved on to 2 because the single lap left is complete.
    EXPECT_EQ(player.curLap, 2);
    EXPECT_TRUE(player.finishTime) << "the standings count the same laps";
    EXPECT_FALSE(game.Shows("Race tools"));
}

TEST(RaceTools, FieldsTakeFiniteNumbersOnly) {
    Game game = Game::InScene("Meadow", {.portrait = true});
    game.WaitAndTap("Tuning");
    // A reference, so it follows each edit below, while the copy after it keeps the values that
    // the reset has to restore.
    const DriverStatsConfig& preset = game.Hub().driversPresset;
    const DriverStatsConfig original = preset;

    // A leading space and a plus sign are accepted, and the value becomes 61.5.
    Enter(game, "Top speed", " +61.5");
    Enter(game, "Tuning window/Rotate", "2");
    Enter(game, "Target offset", "-1.5");
    // Tapped, not typed into: the place of the tap sets the value, about 0.5, hence the tolerance
    // below.
    game.Tap("Tuning window/Rotate vel");
    // Covers a word, a decimal comma, values that are not finite, one too large for a float and a
    // number with text after it. Each error is announced before the entry that causes it.
    for (const std::string text : {"fast", "1,5", "nan", "inf", "1e99", "3x"}) {
        game.ExpectError('"' + text + "\" is not a number");
        Enter(game, "Top speed", text);
    }
    game.ExpectError("\"2.5\" is not a whole number");
    Enter(game, "Tuning window/Rotate", "2.5");
    // Empty text raises no error and changes nothing, so the last good entry, 61.5, still shows
    // below.
    Enter(game, "Top speed", "");

    EXPECT_EQ(game.TextOf("Top speed row/Value"), "Start Top speed - 61.5");
    EXPECT_EQ(preset.rotation, 2);
    EXPECT_NEAR(preset.rotationVelostity, 0.5, 0.02);
    // The field sets both the offset in use and the one kept from the start.
    EXPECT_EQ(std::pair(Car().targetOffset, Car().targetOffsetAtStart), std::pair(-1.5f, -1.5f));

    game.Tap("Reset preset");
    EXPECT_EQ(preset.topSpeed, original.topSpeed);
    EXPECT_EQ(preset.rotationVelostity, original.rotationVelostity);
    EXPECT_TRUE(game.ShowsText("Start Rotate vel - "));
}

TEST(RaceTools, HandlingPanelEditsThePlayersCar) {
    Game game = Game::InScene("Meadow");
    game.WaitAndTap("Race tools/Handling");

    Enter(game, "Handling panel/Rotate", "90");
    Enter(game, "Handling panel/Rotate vel", "0.25");

    // 90 and 0.25 are exact as floats, so comparing for equality works.
    EXPECT_EQ(std::pair(Car().RotateConfig, Car().RotVel), std::pair(90.0f, 0.25f));
    EXPECT_TRUE(game.ShowsText("Start Rotate vel 0.25"));
}

TEST(RaceTools, LevelButtonsAreMadeOnceAndJump) {
    Game game = Game::InScene("Meadow");
    // Starts from level 1 so that the jump to level 0 makes a visible change to the saved level.
    game.Hub().ChooseLevel(1);
    // Opens the window twice, as buttons made at each opening would then number twice the levels.
    for (const char* button : {"Tuning", "Tuning window/Close", "Tuning"}) game.WaitAndTap(button);
    const std::vector<Level>& levels = game.Hub().levelsDatabase.level;
    EXPECT_EQ(FindAll<LevelUIButton>().size(), levels.size());

    game.Tap("Level 0");
    game.WaitForScene();

    EXPECT_EQ(game.Saved().currentLevel, 0);
    EXPECT_EQ(game.SceneName(), Scenes::Current().Names().at(levels[0].sceneIndex));
}

TEST(OlderRacePanel, CountsGearsUpAndGivesTheCar) {
    Game game = Game::InScene("OlderRacePanel");
    const int price = game.Hub().carPrices.root.carPrices.at(0).price;
    // One gear short of the price, so the car can be had only if the button really adds gears.
    game.Record().gears = price - 1;
    const std::string firstCar = game.Record().currentCar;

    game.WaitAndTap("Add gears");
    // Leaves time for the gears to count up before the label is read.
    game.Wait(3);
    EXPECT_EQ(game.TextOf("Next car"), "Получить");
    game.Tap("Next car");
    game.WaitAndTap("Take");

    EXPECT_NE(game.Saved().currentCar, firstCar);
}

}  // namespace
}  // namespace skidline::test
