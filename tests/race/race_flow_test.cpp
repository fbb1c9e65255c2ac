/*
 * Runs races on a practice track, or in the game's own race scene, and checks the start, laps,
 * standings, respawns, displays, tutorial, cameras and grid. Cars are moved by held keys, by an
 * autopilot or by writing their velocity and position, while conditions are polled frame by frame
 * up to a limit. Progress is read from carProcents, which counts from 1: its whole part is the lap
 * and its fraction the way through it, so 1.12 is 12% into the first lap.
 */
#include "core/data_controller.h"
#include "driver/practice_race.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/spline/spline.h"
#include "race/boot/load_scene.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/drivers/move_by_spline.h"
#include "race/hud/joystick_adapter.h"
#include "race/hud/main_menu_ui.h"
#include "race/hud/race_top_panel.h"
#include "race/result/gameover_controller.h"
#include "services/ads/ads_analytics_controller.h"
#include "support/audio/music_controller.h"
#include "support/layers.h"
#include "vehicle/camera/car_player_arrow.h"
#include "vehicle/camera/player_camera_switcher.h"
#include "vehicle/car_pusher.h"
#include "vehicle/center_of_mass_controller.h"

namespace skidline::test {
namespace {

// Refers into the live controller; the tests read it after the player has reached the flag.
const RaceData& Result() {
    return Find<GameoverController>()->gameoverData.raceData;
}

TEST(RaceStart, CountsDownOnceEverythingIsReadyAndAPauseHoldsIt) {
    int ready = 0;
    // Subscribes while the scene is being dressed, which is early enough to hear the event and to
    // count it if it came twice.
    PracticeRace game({.drivers = 8, .dress = [&](SceneConfig& config) {
                           LoadScene::OnSceneInitialized.Subscribe(&config, [&] { ++ready; });
                       }});
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(game.Drivers().drivers.size(), 8u);
    EXPECT_EQ(game.Body().mass, 4 * game.Drivers().drivers[0].car->Object().Require<RigidBody>().mass);
    EXPECT_EQ(game.TextOf("Countdown"), "3");

    // After 1.1 s the count has gone from 3 to 2, and five paused seconds must not move it. With
    // 1.7 s more, 2.8 s of running time in all, the race has still not begun; two seconds later it
    // has.
    game.Wait(1.1f);
    game.Press(Key::P);
    game.Wait(5);
    EXPECT_EQ(game.TextOf("Countdown"), "2");
    game.Tap("Continue");
    game.Wait(1.7f);
    EXPECT_FALSE(game.Rival().isRaceStarted);
    EXPECT_FALSE(game.Shows("Speed"));

    game.Wait(2);
    EXPECT_EQ(game.TextOf("Level"), "LEVEL 2");
    // The player has not moved, so all seven rivals are ahead.
    EXPECT_EQ(game.TextOf("Position"), "8");
    EXPECT_EQ(game.TextOf("Speed"), "0") << "in landscape the car waits for the gas";
    EXPECT_GT(game.Rival().pvel.z, 10);
}

TEST(RaceStart, ReusesTheLongLivedPlayersOrMakesThemWhenThereAreNone) {
    // Counting exactly one log line for each step catches both a step left out and a step run
    // twice. The counts of the two players show whether an existing one was reused.
    const auto bootstrapped = [](const Stage& game) {
        EXPECT_EQ(FindAll<MusicController>().size(), 1u);
        EXPECT_EQ(FindAll<AdsAnalyticsController>().size(), 1u);
        for (const char* step : {"metaController", "driversController", "raceController", "gameCamera",
                                 "gameoverController", "soundManager", "musicController"})
            EXPECT_EQ(game.CountLogged(std::string(step) + " initialized"), 1) << step;
    };
    {
        // The braces end the first game before the second begins, so the two do not share objects
        // or log lines.
        SCOPED_TRACE("a track started on its own");
        const PracticeRace game;
        bootstrapped(game);
    }
    {
        SCOPED_TRACE("a track reached from the start scene");
        const Game game = Game::InRace();
        bootstrapped(game);
    }
}

TEST(RaceStandings, CarsLevelOnTheGridSwapPlacesAtEveryRanking) {
    PracticeRace game({.drivers = 2});
    game.Wait(0.15f);
    int swaps = 0;
    // Counts the frames in which the place differs from that of the frame before. Neither car
    // moves ahead, so a swap at each ranking shows up as a change, and nine are asked for so that
    // one ranking may fall outside the window.
    for (int previous = game.Tracker().carPosition, frame = 0; frame < 60; ++frame) {
        game.Step();
        const int place = game.Tracker().carPosition;
        ASSERT_THAT(place, testing::AnyOf(1, 2));
        swaps += place != previous;
        previous = place;
    }
    EXPECT_GE(swaps, 9) << "ten rankings a second";
}

TEST(RaceHud, NamesTheLevelAndTheLapInItsOwnWordsWhateverTheLanguage) {
    Game game = Game::InRace({}, 0, {.language = "ru"});
    game.WaitUntil([] { return PracticeRace::Tracker().raceStarted; });
    game.Wait(0.3f);
    // The level and the lap stay in English although the language is Russian; the place plate
    // below shows that the translation is at work all the same.
    EXPECT_EQ(game.TextOf("Level"), "LEVEL " + std::to_string(Game::kReturningRaceCount));
    EXPECT_THAT(game.TextOf("Lap"), testing::MatchesRegex("Lap [01]/[0-9]+"));
    EXPECT_EQ(game.TextOf("Place plate"), "Место");
}

TEST(RaceHud, APortraitCoinIsEnlargedAndGoneWithinItsHolder) {
    PracticeRace game({.portrait = true});
    game.WaitForTheStart();
    game.Race().ShowMoneyForCrash(game.Car().Object().Position(), 7, UICoinType::SMALL_OBJ);
    game.Step();
    EXPECT_EQ(game.Race().raceData.scoreForCrash, 7);
    EXPECT_EQ(game.TextOf("Amount"), "7");
    EXPECT_EQ(game.Shown("Coin parent").LocalScale(), Vec3(1.4f));

    // The amount disappears first and its holder shortly after: at about 2.05 s the holder is
    // still there without it, and 0.2 s later it is gone too.
    game.Wait(2.05f);
    EXPECT_FALSE(game.Shows("Amount"));
    EXPECT_TRUE(game.Shows("Coin parent"));
    game.Wait(0.2f);
    EXPECT_FALSE(game.Shows("Coin parent"));
}

TEST(RaceLaps, ACircuitEndsAfterItsLapsAndTheClockIsRightAtAnyFrameRate) {
    PracticeRace game;
    game.Race().laps = 2;
    // At 144 frames a second, a race clock that assumed some other fixed rate would drift away
    // from Time::Now and fail the last check.
    game.frameSeconds = 1.0f / 144;
    game.WaitForTheStart();
    const double start = Time::Now();
    game.Wait(0.3f);
    // Just after the start the lap still reads 0. It reads 2 during the last lap, and curLap ends
    // at 3, one past the number of laps.
    EXPECT_EQ(game.TextOf("Lap"), "Lap 0/2");

    Autopilot player(game);
    player.DriveUntil([&] { return game.Tracker().carProcents > 2.02; });
    player.DriveFor(0.3f);
    EXPECT_EQ(game.TextOf("Lap"), "Lap 2/2");
    // The bar shows the fraction of the current lap: with carProcents at 2.05 it should stand near
    // 0.05.
    EXPECT_NEAR(game.Race().raceTopPanel->lapProgressCounter->Value(), game.Tracker().carProcents - 2, 0.03);
    EXPECT_LT(std::abs(game.Car().Object().Require<MoveBySpline>().angle), 45);
    player.DriveToTheFlag();

    EXPECT_EQ(game.Tracker().curLap, 3);
    EXPECT_NEAR(Result().raceTime, Time::Now() - start, 0.05);
}

TEST(RaceLaps, AnOpenTrackEndsAtTheRacingLineAndTheCarStopsAtTheRoadsEnd) {
    PracticeRace game({.circuit = false});
    EXPECT_EQ(game.Tracker().curLap, 1);
    Autopilot(game).DriveToTheFlag();
    EXPECT_NEAR(game.Car().Object().Position().z, 500, 3);
    EXPECT_EQ(Result().playerPosition, 1);
}

TEST(RaceLaps, BackingOverTheStartLineGainsNothing) {
    PracticeRace game;
    Autopilot(game).DriveUntil([&] { return game.Tracker().carProcents > 1.03; });
    // Switched off so that the car is not put back on the road while it is reversing.
    game.Tracker().autoreset = false;
    game.Hold(Key::Down);
    // From about 0.03 of the lap the car backs through 0 to the far end of the loop, where the
    // fraction is above 0.9. Taken for progress, that would read as nearly a whole lap gained.
    game.WaitUntil([&] { return game.Tracker().carProjectorPosition->Fraction() > 0.9; }, 30);
    game.Wait(0.5f);
    EXPECT_EQ(game.Tracker().curLap, 1);
    EXPECT_LT(game.Tracker().carProcents, 1.2) << "the progress holds where the car turned back";
}

TEST(RaceStandings, ThoseWhoHaveFinishedKeepTheirOrder) {
    PracticeRace game({.circuit = false, .drivers = 5});
    std::vector<CarInRaceController*> finishers;
    game.WaitUntil(
        [&] {
            for (CarInRaceController* car : FindAll<CarInRaceController>()) {
                // On this track a lap above 1 means that the car has finished. The count keeps a
                // car that is already listed from being added in later frames.
                if (car->curLap > 1 && std::ranges::count(finishers, car) == 0) finishers.push_back(car);
            }
            // Four of the five, since nobody is driving the player's car.
            return finishers.size() == 4;
        },
        60);
    // Places are ranked ten times a second, so 0.2 s leaves time for a ranking after the last
    // arrival.
    game.Wait(0.2f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(finishers[i]->carPosition, i + 1);

    Autopilot(game).DriveToTheFlag();
    game.Wait(0.2f);
    EXPECT_EQ(Result().playerPosition, 5);
    EXPECT_EQ(game.Tracker().carPosition, 5);
}

TEST(RaceRespawn, OnTheStartLineGhostsForTwoSecondsAndCostsNoProgress) {
    PracticeRace game;
    Autopilot player(game);
    player.DriveUntil([&] { return game.Tracker().carProcents > 1.03; });
    // Sets a direction by hand, so that there is something for the respawn to clear.
    game.Car().directionTouch = 0.5f;
    game.Tap("Respawn");
    EXPECT_EQ(game.Car().directionTouch, 0) << "the direction arrow straightens";
    game.Step(3);
    // The start line lies at the origin. A car put back there is at the seam between the end and
    // the beginning of the loop, where a small slip could be taken for a lap, hence the narrow
    // limits on carProcents.
    EXPECT_LT(glm::length(game.Car().Object().Position()), 1);
    // While it is a ghost, the pusher's collider sits on a layer of its own; 2.1 s later it must
    // be back on the usual one.
    EXPECT_EQ(game.Tracker().carPusherCollider[0]->Object().Layer(), Layers::kRespawning);
    EXPECT_LT(game.Tracker().carProcents, 1.05);

    player.DriveFor(2.1f);
    EXPECT_FALSE(game.Tracker().inReset);
    EXPECT_FALSE(game.Tracker().wrogWay);
    EXPECT_EQ(game.Tracker().carPusherCollider[0]->Object().Layer(), Layers::kCarPusher);
    EXPECT_GT(game.Tracker().carProcents, 1.04);

    // The key must do the same as the button, and a second respawn must be possible once the first
    // is over.
    game.Press(Key::R);
    game.Step();
    EXPECT_TRUE(game.Tracker().inReset);
}

TEST(RaceRespawn, ACarCrawlingPastTheStartIsPutBack) {
    PracticeRace game({.circuit = false});
    game.Hold(Key::Up);
    game.WaitUntil([&] { return game.Tracker().carProcents > 1.12; }, 30);
    game.Release(Key::Up);
    game.WaitUntil(
        [&] {
            // Written anew in every polled frame, so that the car keeps crawling at 3.5: it does
            // move, but too slowly to be left alone.
            game.Body().velocity = game.Car().Object().Forward() * 3.5f;
            return game.Tracker().inReset;
        },
        1.5f);
}

TEST(RaceRespawn, AWreckStandingStillIsNotAlsoStuck) {
    PracticeRace game({.circuit = false});
    game.Hold(Key::Up);
    game.WaitUntil([&] { return game.Tracker().carProcents > 1.12; }, 30);
    game.Release(Key::Up);
    game.Tracker().CrashCar();
    EXPECT_FALSE(game.Car().isRaceStarted) << "a wreck does not drive";
    const auto burning = [&] {
        return std::ranges::count_if(game.Tracker().explosionParticles, &ParticleSystem::IsPlaying);
    };
    // Without any particles the counts before and after the respawn would both be 0 and prove
    // nothing.
    ASSERT_FALSE(game.Tracker().explosionParticles.empty());
    EXPECT_EQ(burning(), std::ssize(game.Tracker().explosionParticles));
    game.WaitUntil(
        [&] {
            // Holds the wreck still, which also looks like a car that is stuck. If that rule put
            // it back first, carCrashed would still be set and the explosions would go on burning.
            game.Body().velocity = Vec3(0);
            return game.Tracker().inReset;
        },
        1.5f);
    EXPECT_FALSE(game.Tracker().carCrashed) << "respawned while still a wreck";
    EXPECT_EQ(burning(), 0);
}

TEST(RaceRespawn, FallingBackWithoutPassingAPointTheWrongWayIsNoReason) {
    PracticeRace game(
        {.circuit = false, .dress = [](SceneConfig& config) {
             config.carsPositionSpline = SceneObject::Create("Sparse").Add<Spline>();
             // The points lie 400 apart, so the car can roll back from z = 200 to z = 100 without
             // passing one. Over the length of 800 its fraction falls from 0.375 to 0.25, which is
             // more than the 0.1 asked for below.
             config.carsPositionSpline->SetPoints({{0, 0.5f, -100}, {0, 0.5f, 300}, {0, 0.5f, 700}}, false);
         }});
    game.Tracker().autoreset = false;
    game.Hold(Key::Up);
    game.WaitUntil([&] { return game.Car().Object().Position().z > 200; }, 30);
    game.Release(Key::Up);
    game.Hold(Key::Down);
    const CarInRaceController& tracker = game.Tracker();
    game.WaitUntil([&] { return tracker.inReset || game.Car().Object().Position().z < 100; }, 30);
    game.Release(Key::Down);
    EXPECT_LT(1 + tracker.carProjectorPosition->Fraction(), tracker.carProcents - 0.1);
    const double stopped = Time::Now();
    // Watches for four seconds, but stops at once if a reset comes.
    game.WaitUntil([&] { return tracker.inReset || Time::Now() - stopped > 4; }, 10);
    EXPECT_FALSE(tracker.inReset);
    EXPECT_FALSE(tracker.wrogWay);
}

TEST(RaceArrow, AlmostVanishesWithinHalfASecondInTheAir) {
    PracticeRace game({.portrait = true});
    game.WaitForTheStart();
    game.Wait(0.5f);
    const CarPlayerArrow& arrow = *game.Race().currentArrows;
    const float full = arrow.rend->material.baseColor.a;
    // The fade is written to the renderer's property block, so the material keeps its full alpha
    // for comparison.
    const auto opacity = [&] { return arrow.rend->propertyBlock.value().baseColor.value().a; };
    EXPECT_NEAR(opacity(), full, 0.01f);

    // High enough for the car to stay in the air during the half second that follows.
    game.Car().Object().SetPosition(game.Car().Object().Position() + kUp * 80.0f);
    game.Wait(0.5f);
    EXPECT_LT(opacity(), 0.05f * full);
}

TEST(RaceTutorial, StopsTheFirstPortraitRaceUntilTheStickMoves) {
    PracticeRace game({.portrait = true, .firstRace = true});
    game.WaitForTheStart();
    const double start = Time::Now();
    game.WaitUntil([] { return Time::Scale() == 0; });
    EXPECT_NEAR(Time::Now() - start, 1.5, 0.1) << "a moment after the start";
    EXPECT_TRUE(game.Shows("Steering tutorial"));
    EXPECT_FALSE(game.Race().canTurning);

    game.Hold(Key::Right);
    // The time scale is 0 here, so the tutorial has to count on a clock that the scale does not
    // stop. After 0.9 s the held key is still ignored; after 1.5 s it ends the tutorial and
    // steers.
    game.Wait(0.9f);
    EXPECT_EQ(Time::Scale(), 0) << "not within the first second";
    EXPECT_EQ(game.Race().turn, 0);
    game.Wait(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Shows("Steering tutorial"));
    EXPECT_EQ(game.Race().turn, 1);

    const CarPlayerArrow& arrow = *game.Race().currentArrows;
    // With the stick fully over, the bend point must have reached its limit, which is measured on
    // its y.
    EXPECT_NEAR(arrow.spline->Points()[arrow.bendPointIndex].y, arrow.maxX, 0.05);
}

TEST(RaceTutorial, RunningOutLeavesAPausedGamePaused) {
    PracticeRace game({.portrait = true, .firstRace = true});
    game.WaitUntil([] { return Time::Scale() == 0; });
    game.Press(Key::P);
    // Long enough for the tutorial to run out. Ending it normally sets the scale back to 1, but
    // the pause now owns the 0, and it is up to Continue to lift it.
    game.Wait(7);
    EXPECT_FALSE(game.Shows("Steering tutorial"));
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Continue");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(RaceCamera, WidensInABoostEvenWhileNarrowingAndChangesForAFlight) {
    PracticeRace game({.circuit = false});
    game.WaitForTheStart();
    const auto& cameras = *Find<PlayerCameraSwitcher>();
    const float normal = cameras.cameraPlayerOnGround->fieldOfView;
    auto& boosters = game.Car().Object().Require<DriverBoostersController>();

    boosters.ActivateBoostPickup(1.2f, 2, 1.2f);
    game.Wait(1.5f);
    // The second boost comes while the view is on its way back from the first. It must still reach
    // 1.2 times the normal angle, neither stopping short nor building on the angle it found.
    boosters.ActivateBoostPickup(1.2f, 2, 1.5f);
    game.Wait(1.3f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerOnGround->fieldOfView, normal * 1.2f);
    game.Wait(1.5f);
    // The camera for flights has to return to the normal angle as well, though the car is still on
    // the ground.
    EXPECT_FLOAT_EQ(cameras.cameraPlayerInAir->fieldOfView, normal);

    game.Car().Object().SetPosition({0, 30, 0});
    game.Wait(0.2f);
    EXPECT_EQ(Find<CameraRig>()->Live(), cameras.cameraPlayerInAir);
}

TEST(RaceGrid, EveryCarTakesTheStatsOfItsPreset) {
    PracticeRace game({.drivers = 2});
    const LevelTypeConfig& level = *game.Drivers().currentLevelType;
    // The player and the rival draw on different presets of the level, so each car is paired with
    // its own before the fields are compared.
    for (const auto& [car, preset] : {std::pair{&game.Car(), level.playerStatsPresset},
                                      std::pair{&game.Rival(), level.driversStatsPresset}}) {
        const DriverStatsConfig& stats = preset->driversStats;
        SCOPED_TRACE(car->Object().name);
        EXPECT_EQ(std::tuple(car->topSpeed, car->Accel, car->RotateConfig, car->RotVel, car->AngDragA,
                             car->AngDragG),
                  std::tuple(stats.topSpeed, stats.accel, stats.rotation, stats.rotationVelostity,
                             stats.angDragAir, stats.angDragGround));
        const auto& pusher = car->Object().Require<CarPusher>();
        EXPECT_EQ(std::pair(pusher.pushYForce, pusher.pushZForce),
                  std::pair(stats.pushYForce, stats.pushZForce));
        EXPECT_EQ(car->Object().Require<CenterOfMassController>().localGravity, stats.carGravity);
    }
    EXPECT_EQ(game.Car().targetOffset, 70) << "the player's dead zone, when a zone hands the car over";
}

TEST(RaceGrid, ThePlayersCarCanBeChangedOnTheGrid) {
    PracticeRace game({.drivers = 3});
    // A Ref turns false once its object is destroyed, which shows below that the old car is gone
    // and not just hidden.
    const Ref<DriftController> before = game.Car();
    // The choice has to be made before the swap, which then brings the chosen car onto the grid.
    DataController::instance->ChooseCar("Mule");
    game.Drivers().ChangePlayerCar("");
    game.WaitForTheStart();

    EXPECT_FALSE(before);
    EXPECT_EQ(game.Car().Object().name, "Mule");
    // The factor is 3 here, while the countdown test above expects 4 for a car that was not
    // swapped.
    EXPECT_EQ(game.Body().mass, game.Hub().carsDatabase.Find("Mule")->Object().Require<RigidBody>().mass * 3)
        << "a swapped car is made three times as heavy";
    // The camera's former target went with the old car, so the swap has to hand it the new one.
    EXPECT_EQ(Find<CameraRig>()->Live()->follow, &game.Car().Object());
}

}  // namespace

}  // namespace skidline::test
