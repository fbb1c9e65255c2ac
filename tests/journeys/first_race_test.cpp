/*
 * Plays races through touches and keys and checks what they leave behind: the saved rewards, and
 * how the car recovers from reversing, standing still, falling and a pause. Player() and Speed()
 * look the car up anew on each call, so they need a loaded race scene. Progress is read from
 * carProcents, the lap number plus the fraction of the lap at the furthest point reached, so 1.25
 * is a quarter of the way round lap 1.
 */
#include "content/tracks/track_scene.h"
#include "driver/autopilot.h"
#include "driver/game.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/follow_camera.h"
#include "engine/spline/spline.h"
#include "race/boot/scene_config.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/race_controller.h"
#include "race/result/gameover_controller.h"
#include "vehicle/drift_controller.h"

namespace skidline::test {
namespace {

CarInRaceController& Player() {
    return *Find<DriversController>()->playerPosition;
}

float Speed() {
    return glm::length(Player().Object().Require<RigidBody>().velocity);
}

class FirstRace : public testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(FirstRace, IsPlayedByTouchesAloneAndItsRewardsAreSaved) {
    const auto& [track, portrait] = GetParam();
    Game game({.portrait = portrait});
    // Swapped before Play is tapped, so that the same first level can start any track.
    game.Hub().gameModes[0].levels[0].sceneName = track;
    game.WaitAndTap("Play");
    game.WaitUntil([] { return Find<RaceController>() != nullptr; });
    EXPECT_EQ(game.SceneName(), track);
    Autopilot(game).DriveToTheFlag();

    const GameOverData& result = Find<GameoverController>()->gameoverData;
    const int place = result.raceData.playerPosition;
    // An ASSERT, since place - 1 indexes a three-entry array below; a fourth place has to end the
    // test here.
    ASSERT_THAT(place, testing::AllOf(testing::Ge(1), testing::Le(3))) << "clean driving earns a podium";
    const SavingsForSDKs saved = game.Saved();
    EXPECT_EQ(saved.raceCount, 2);
    // Second place with a scoreForCrash of 30 must save 100 + 126 + 30 = 256.
    EXPECT_EQ(saved.money, 100 + std::to_array({250, 126, 62})[place - 1] + result.raceData.scoreForCrash);
    EXPECT_EQ(saved.cupsCount, 40 - 10 * place);
    EXPECT_EQ(saved.rarityChests.size(), 1u);
    EXPECT_EQ(saved.gameModesProgress[0]->completedLevels, 1);

    const std::vector<AnalyticsEvent> finishes = game.Events("level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    // The event has to name the scene of levels[1], not that of levels[0], which was just raced.
    EXPECT_THAT(finishes[0].parameters, testing::HasSubstr(game.Hub().gameModes[0].levels[1].sceneName));
    // The time is cut to whole seconds: a raceTime of 83.9 is reported as "83".
    EXPECT_EQ(std::tuple(finishes[0]["level_count"], finishes[0]["playerPosition"], finishes[0]["money"],
                         finishes[0]["time"]),
              std::tuple("1", std::to_string(place), std::to_string(result.summMoney),
                         std::to_string(static_cast<int>(result.raceData.raceTime))));
}

INSTANTIATE_TEST_SUITE_P(, FirstRace, testing::Combine(testing::ValuesIn(TrackNames()), testing::Bool()),
                         [](const auto& run) {
                             return std::get<0>(run.param) +
                                    (std::get<1>(run.param) ? "_Portrait" : "_Landscape");
                         });

TEST(RaceMishaps, ReversingFarEndsInOneRespawnAndGainsNothing) {
    Game game = Game::InRace();
    Autopilot(game).DriveUntil([] { return Player().carProcents > 1.25; });
    Player().autoreset = false;  // Or standing still between forward and reverse could count as stuck.
    game.TouchDown("Brake");
    game.WaitUntil([] { return Find<DriversController>()->playerCar->pvel.z < 0; });
    // Read once the car rolls backwards, not when the brake goes down, because it still gains
    // ground while it slows.
    const double furthest = Player().carProcents;

    double behind = 0;
    game.WaitUntil(
        [&] {
            // Keeps the last gap before the respawn: with furthest at 1.26, lap 1 and a fraction
            // of 0.15, behind is 0.11.
            if (!Player().inReset)
                behind = furthest - Player().curLap - Player().carProjectorPosition->Fraction();
            return Player().inReset;
        },
        30);
    EXPECT_GT(behind, 0.09) << "not before a tenth of a lap";
    EXPECT_TRUE(Player().wrogWay);
    // Reversing must leave carProcents at its peak, so the lost ground cannot be counted twice.
    EXPECT_NEAR(Player().carProcents, furthest, 0.001);
    game.Step(2);
    EXPECT_NEAR(1 + Player().carProjectorPosition->Fraction(), furthest, 0.04);

    // Reversing on from there is the same backwards episode.
    game.WaitUntil([] { return !Player().inReset; }, 3);
    const double respawned = Time::Now();
    // The brake is still held. The wait ends at a respawn or after 8 seconds, and the check below
    // tells which it was.
    game.WaitUntil([&] { return Player().inReset || Time::Now() - respawned > 8; }, 10);
    EXPECT_FALSE(Player().inReset) << "a second respawn";
    game.TouchUp();
    Autopilot(game).DriveUntil([&] { return Player().carProcents > furthest + 0.1; }, 30);

    // Going the wrong way again is a new episode, with a respawn of its own.
    game.TouchDown("Brake");
    game.WaitUntil([] { return Player().inReset; }, 30);
    game.TouchUp();
}

TEST(RaceMishaps, ACarThatStopsIsPutBackOnTheRoadButNotOnTheGrid) {
    Game game = Game::InRace();
    game.Wait(7);
    EXPECT_FALSE(Player().inReset);
    EXPECT_LT(Speed(), 1);

    Autopilot(game).DriveUntil([] { return Player().carProcents > 1.12; });
    // The autopilot above was a temporary, so nobody drives now and the car must count as stuck
    // within 30 seconds.
    game.WaitUntil([] { return Player().inReset; }, 30);
    game.Wait(1);
    EXPECT_GT(Speed(), 10);
}

TEST(RaceMishaps, ACarThatFallsOffTheWorldIsWreckedAndRacesOn) {
    Game game = Game::InRace();
    Autopilot player(game);
    player.DriveUntil([] { return Player().carProcents > 1.05; });
    Player().Object().SetPosition(Player().Object().Position() - kUp * 6.0f);

    game.WaitUntil([] { return Player().carCrashed; });
    game.Wait(0.9f);
    // A wreck recovers without the reset that a stuck car gets.
    EXPECT_FALSE(Player().inReset);
    player.DriveUntil([] { return Player().carProcents > 1.2; }, 15);
    EXPECT_EQ(Find<CameraRig>()->Live()->follow, &Player().Object());
}

TEST(RaceMishaps, PauseFreezesTheRaceAndItsMenuAbandonsItUnpaid) {
    Game game = Game::InRace();
    Autopilot(game).DriveFor(6);
    game.Tap("Pause");
    // One step lets the pause take hold before the position and time are noted.
    game.Step();
    const Vec3 position = Player().Object().Position();
    const float raceTime = Find<RaceController>()->raceData.raceTime;
    game.Wait(2);
    EXPECT_EQ(Player().Object().Position(), position);
    EXPECT_EQ(Find<RaceController>()->raceData.raceTime, raceTime);

    game.Tap("Continue");
    game.Wait(0.5f);
    EXPECT_NE(Player().Object().Position(), position);

    game.Press(Key::P);
    game.WaitAndTap("Main menu");
    game.WaitForScene();
    EXPECT_EQ(game.SceneName(), "New Meta");
    // A time scale left over from the pause would hold up the menu too.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(game.Saved().raceCount, Game::kReturningRaceCount);
}

}  // namespace

}  // namespace skidline::test
