/*
 * Checks how the two player cameras react to a boost, a flight, a respawn and a crash in a running
 * practice race. Each test changes the car or the race tracker, lets game time pass, then reads
 * field of view, priority or follow target from the switcher's cameras. The race has to be under
 * way first, so the fixture waits for the start before it hands the boost to the test.
 */
#include "driver/practice_race.h"
#include "engine/render/follow_camera.h"
#include "race/drivers/driver_boosters_controller.h"
#include "vehicle/camera/car_local_setting.h"
#include "vehicle/camera/player_camera_switcher.h"

namespace skidline::test {
namespace {

/// A race whose player's boost a test sets by hand.
struct PlayerCamera : testing::Test {
    PlayerCamera() {
        game.WaitForTheStart();
        game.Car().Object().Require<DriverBoostersController>().SetEnabled(false);
    }

    PracticeRace game{{.circuit = false}};
    const PlayerCameraSwitcher& cameras = *Find<PlayerCameraSwitcher>();
    // Read while the members are built, before the constructor body lets the race run, so it holds
    // the view from before any boost.
    const float normal = cameras.cameraPlayerOnGround->fieldOfView;
};

TEST_F(PlayerCamera, NarrowsAgainOnlyWhenTheBoostIsBackAtExactlyOne) {
    DriftController& car = game.Car();
    car.Boost = 1.5f;
    game.Wait(1.2f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerInAir->fieldOfView, normal * 1.2f);

    // Below one is still not one: the view stays at 1.2 times normal, and only the exact value 1
    // brings it back.
    car.Boost = 0.9f;
    game.Wait(1.2f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerOnGround->fieldOfView, normal * 1.2f);

    car.Boost = 1;
    game.Wait(1.2f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerOnGround->fieldOfView, normal);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerInAir->fieldOfView, normal);
}

TEST_F(PlayerCamera, WidensOverASecond) {
    game.Car().Boost = 1.5f;
    game.Wait(0.5f);
    // Halfway through, the view must lie strictly between both ends, which rules out a jump as
    // well as a late start.
    EXPECT_GT(cameras.cameraPlayerOnGround->fieldOfView, normal + 0.01f);
    EXPECT_LT(cameras.cameraPlayerOnGround->fieldOfView, normal * 1.2f - 0.01f);
}

TEST_F(PlayerCamera, FollowsAtTheCarsOffsetAndKeepsTheGroundViewThroughARespawn) {
    const Vec3 offset = game.Car().Object().Require<CarLocalSetting>().followOffset;
    EXPECT_EQ(cameras.cameraPlayerOnGround->followOffset.y, offset.y);
    EXPECT_EQ(cameras.cameraPlayerOnGround->followOffset.z, offset.z);
    EXPECT_EQ(cameras.cameraPlayerInAir->followOffset.y, offset.y);

    game.Tracker().ResetCar();
    game.Step(2);
    game.Car().Object().SetPosition(game.Car().Object().Position() + kUp * 80.0f);
    // A short time in the air leaves the ground camera in charge; the longer wait further down
    // hands priority to the other one.
    game.Wait(0.2f);
    EXPECT_EQ(std::pair(cameras.cameraPlayerOnGround->priority, cameras.cameraPlayerInAir->priority),
              std::pair(1, 0));
    game.Wait(2);
    ASSERT_FALSE(game.Car().isGrounded);
    EXPECT_EQ(std::pair(cameras.cameraPlayerOnGround->priority, cameras.cameraPlayerInAir->priority),
              std::pair(0, 1));
}

TEST_F(PlayerCamera, ASetUpDuringABoostKeepsTheNormalView) {
    game.Car().Boost = 1.5f;
    game.Wait(1.2f);
    // Setting up again must not take the widened view as the new normal, or the last check would
    // find 1.2 times too much.
    Find<PlayerCameraSwitcher>()->Initialize();
    game.Car().Boost = 1;
    game.Wait(1.2f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerOnGround->fieldOfView, normal);
}

TEST_F(PlayerCamera, LetsACrashedCarGoAndTakesItBackAfterwards) {
    CarInRaceController& tracker = game.Tracker();
    tracker.carCrashed = true;
    game.Wait(0.15f);
    EXPECT_FALSE(cameras.cameraPlayerOnGround->follow);
    EXPECT_EQ(cameras.cameraPlayerInAir->follow, &game.Car().Object());

    tracker.carCrashed = false;
    game.Wait(0.15f);
    EXPECT_EQ(cameras.cameraPlayerOnGround->follow, &game.Car().Object());
}

}  // namespace
}  // namespace skidline::test
