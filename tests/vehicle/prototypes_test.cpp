/*
 * Loads the content's test scenes by name and drives what is in them with simulated keys and
 * touches, checking where the vehicles end up. TestScene registers the scenes, loads one and lets
 * it run for half a second before a test gives input.
 */
#include "content/test_scenes/test_scenes.h"
#include "engine/scene/scenes.h"
#include "test_track.h"
#include "vehicle/prototypes/force_drives.h"
#include "vehicle/prototypes/new_car_controller.h"
#include "vehicle/prototypes/touch_input.h"

namespace skidline::test {
namespace {

struct TestScene : TestTrack {
    explicit TestScene(std::string_view name) {
        AddTestScenes();
        Scenes::Current().LoadNow(name);
        Wait(0.5f);
    }
};

TEST(ProvingGround, HoldingUpJumpsTheRampAndEndsAtTheWall) {
    TestScene scene("ProvingGround");
    const DriftController& car = *FindAll<DriftController>().back();
    scene.Hold(Key::Up);
    scene.WaitUntil([&] { return car.Object().Position().y > 3; });
    scene.Wait(6);
    EXPECT_NEAR(car.Object().Position().z, 97.4f, 0.5f);
}

TEST(Prototypes, EachOneDrivesAndTurnsRight) {
    TestScene scene("Prototypes");
    scene.Hold(Key::Up);
    scene.Wait(2);
    scene.Hold(Key::Right);
    // Key and finger steer right together, so prototypes that listen to either one are turned by
    // the same run.
    scene.TouchDown({100, 100});
    scene.TouchMove({420, 100});
    scene.Wait(0.6f);
    EXPECT_FLOAT_EQ(Find<TouchInput>()->directionTouch, 0.5f);
    for (const RigidBody* kart : FindAll<RigidBody>()) {
        SCOPED_TRACE(kart->Object().name);
        EXPECT_GT(kart->Object().Position().z, -243);
        EXPECT_GT(Heading(*kart), 5);
        EXPECT_GT(kart->Object().Up().y, 0.9f);
    }
}

TEST(Prototypes, AStuckOrFallenForerunnerIsPutBack) {
    TestScene scene("Prototypes");
    auto& car = *Find<NewCarController>();
    car.Object().SetPose({100, -20, 100}, FromEuler({0, 50, 180}));
    scene.Step(3);
    EXPECT_LT(glm::distance(car.Object().Position(), Vec3(0, 2.5f, -250)), 0.2f);

    // Without this time to drop, the height left by the first reset, 2.5, would already satisfy
    // the last check.
    scene.Wait(2);
    car.carFaction = NewCarController::CarFaction::Neutral;
    car.Accel = 0;
    scene.Step(3);
    EXPECT_GT(car.Object().Position().y, 2);
}

}  // namespace
}  // namespace skidline::test
