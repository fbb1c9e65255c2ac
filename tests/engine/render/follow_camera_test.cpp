/*
 * Drives a car frame by frame and checks where a CameraRig puts the camera when FollowCamera
 * components tell it whom to follow and watch. The fixture takes one step before each test, so the
 * camera already stands in its place behind the car. Most checks use the camera's position in the
 * car's own space, which stays constant while the two move together.
 */
#include "engine/render/follow_camera.h"

#include "driver/stage.h"
#include "engine/render/camera.h"

namespace skidline::test {
namespace {

class FollowCameras : public testing::Test {
protected:
    FollowCameras() {
        camera.Object().Add<CameraRig>();
        stage.Step();
    }

    FollowCamera& AddChaser() {
        auto& chaser = SceneObject::Create("Chaser").Add<FollowCamera>();
        chaser.follow = chaser.lookAt = car;
        return chaser;
    }
    // The car moves along its old heading and then turns about the world's up axis, so a tilt set
    // beforehand survives the drive. Passing one frame's length as the duration gives exactly one
    // step.
    void Drive(float seconds, float speed, float turnRate = 0) {
        for (float driven = 0; driven < seconds; driven += stage.frameSeconds) {
            car.SetPose(car.Position() + car.Forward() * speed * stage.frameSeconds,
                        AngleAxis(turnRate * stage.frameSeconds, kUp) * car.Rotation());
            stage.Step();
        }
    }
    Vec3 Offset() const { return car.ToLocalPoint(camera.Object().Position()); }

    Stage stage;
    SceneObject& car = SceneObject::Create("Car");
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // Must stay declared after car, which AddChaser reads while the members are being built.
    FollowCamera& chaser = AddChaser();
};

TEST_F(FollowCameras, HoldSteadyAtTopSpeedOnUnevenFrames) {
    Drive(5, 70, 40);
    const Vec3 settled = Offset();
    EXPECT_NEAR(glm::length(settled), glm::length(chaser.followOffset), 0.05f);
    // At speed 70 these frames move the car between 0.56 and 3.5 units, so a camera that lagged by
    // frame length would miss the 0.01 limit.
    for (const float frame : {0.008f, 0.05f, 0.016f, 0.033f}) {
        stage.frameSeconds = frame;
        Drive(frame, 70, 40);
        EXPECT_LT(glm::distance(Offset(), settled), 0.01f);
    }
}

TEST_F(FollowCameras, ShowTheCarsSideInABendOnALevelHorizon) {
    car.SetEuler({0, 0, 20});
    Drive(2, 40, 80);
    EXPECT_GT(Offset().x, 1.5f);
    EXPECT_NEAR(camera.Object().Right().y, 0, 1e-4f);
}

TEST_F(FollowCameras, WatchACrashFromWhereTheyStoodAndSnapAfterTheRespawn) {
    const Vec3 stood = camera.Object().Position();
    chaser.follow = nullptr;
    Drive(1, 30, 60);
    // Without a target to follow the position must not change at all, while lookAt still turns the
    // camera.
    EXPECT_EQ(camera.Object().Position(), stood);
    EXPECT_NEAR(camera.WorldToScreen(car.Position()).x, 640, 60);

    chaser.follow = car;
    stage.Step();
    EXPECT_LT(glm::distance(Offset(), chaser.followOffset), 0.01f);

    car.SetPose({200, 5, 0}, FromEuler({0, 170, 0}));
    stage.Step();
    EXPECT_LT(glm::distance(Offset(), chaser.followOffset), 0.01f);
}

TEST_F(FollowCameras, BlendToTheHighestPriority) {
    FollowCamera& high = AddChaser();
    high.followOffset.y = 6;
    high.fieldOfView = 80;
    stage.Step();
    // On equal priority the newcomer does not take over.
    EXPECT_EQ(camera.fieldOfView, 60);

    high.priority = 1;
    stage.Wait(0.3f);
    EXPECT_NEAR(Offset().y, 4, 0.3f);
    stage.Wait(0.4f);
    // Compared exactly, so the blend has to finish within 0.7 s rather than creep towards its
    // goal.
    EXPECT_EQ(camera.fieldOfView, 80);
}

TEST_F(FollowCameras, RayThroughAProjectedPointHitsIt) {
    const Vec3 point(3, 1, 12);
    const Ray ray = camera.ScreenToRay(Vec2(camera.WorldToScreen(point)));
    EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 0.001f);
}

}  // namespace
}  // namespace skidline::test
