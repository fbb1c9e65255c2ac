#include "driver/practice_race.h"
#include "engine/render/follow_camera.h"
#include "race/drivers/driver_boosters_controller.h"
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
    const float normal = cameras.cameraPlayerOnGround->fieldOfView;
};

TEST_F(PlayerCamera, NarrowsAgainOnlyWhenTheBoostIsBackAtExactlyOne) {
    DriftController& car = game.Car();
    car.Boost = 1.5f;
    game.Wait(1.2f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerInAir->fieldOfView, normal * 1.2f);

    car.Boost = 0.9f;
    game.Wait(1.2f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerOnGround->fieldOfView, normal * 1.2f);

    car.Boost = 1;
    game.Wait(1.2f);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerOnGround->fieldOfView, normal);
    EXPECT_FLOAT_EQ(cameras.cameraPlayerInAir->fieldOfView, normal);
}

TEST_F(PlayerCamera, ASetUpDuringABoostKeepsTheNormalView) {
    game.Car().Boost = 1.5f;
    game.Wait(1.2f);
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
