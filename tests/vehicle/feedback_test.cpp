/*
 * Verifies what the player sees and hears of a car: engine, skid and boost sounds, flames, smoke,
 * skid marks, wheels, direction arrow and shadow. The car's own driving is switched off, so a test
 * writes speed, boost, slide or ground contact straight into it and the feedback components read
 * those values on later steps. Some effects belong to drawing rather than stepping, so those tests
 * also ask the yard for pictures and need a camera in the scene.
 */
#include "content/vehicles/car_shadow.h"
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "driver/car_yard.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skid_marks.h"
#include "engine/render/trail_renderer.h"
#include "race/boot/meta_controller.h"
#include "race/drivers/driver_boosters_controller.h"
#include "vehicle/feedback/car_direction_shower.h"
#include "vehicle/feedback/car_effects.h"
#include "vehicle/feedback/car_engine_sound.h"
#include "vehicle/feedback/wheels_rotater.h"

namespace skidline::test {
namespace {

/// A car whose driving is switched off, so that a test can dictate its state.
struct CarFeedback : testing::Test {
    CarFeedback() {
        // The car gets its first steps before its driving stops, so its parts are set up normally;
        // from then on the values a test writes are not driven over.
        yard.Step(2);
        car.SetEnabled(false);
        root.Require<DriverBoostersController>().SetEnabled(false);
    }

    bool Smokes() const { return root.FindDescendant("Wheel smoke")->Require<ParticleSystem>().IsPlaying(); }
    static size_t Marks() { return Find<SkidMarks>()->Segments().size(); }

    CarYard yard;
    DriftController& car = yard.Park("Comet");
    SceneObject& root = car.Object();
    CarEngineSound& sound = root.Require<CarEngineSound>();
};

TEST_F(CarFeedback, TheEnginesPitchFollowsTheSpeed) {
    // Half the top speed gives 1.5, only a quarter of the way from 1 to 3, so the pitch does not
    // rise in a straight line. Overspeed stops at 3, and reversing or a top speed of zero stays at
    // 1.
    const struct {
        float speed, topSpeed, pitch;
    } cases[] = {{0, 40, 1}, {20, 40, 1.5f}, {55, 40, 3}, {-30, 40, 1}, {0, 0, 1}};
    for (const auto& each : cases) {
        car.pvel.z = each.speed;
        car.topSpeed = each.topSpeed;
        yard.Step(3);
        EXPECT_FLOAT_EQ(sound.engineAudioSource->pitch, each.pitch) << each.speed;
    }
    EXPECT_TRUE(sound.engineAudioSource->IsPlaying());
}

TEST_F(CarFeedback, ThePlayersCarIsHeardInFullFromFurtherAwayAndItsSkidSoftly) {
    DriftController& rival = yard.Park("Comet", {20, 0, 0});
    // Set before the rival's first step, so its sounds are set up as an opponent's.
    rival.carFaction = Faction::Enemy;
    yard.Step(2);
    const CarEngineSound& rivalSound = rival.Object().Require<CarEngineSound>();
    for (const auto& source : {sound.engineAudioSource, sound.skidAudioSource, sound.nitroAudioSource})
        EXPECT_EQ(source->minDistance, 20);
    for (const auto& source :
         {rivalSound.engineAudioSource, rivalSound.skidAudioSource, rivalSound.nitroAudioSource})
        EXPECT_LT(source->minDistance, 20);
    EXPECT_FLOAT_EQ(sound.skidAudioSource->volume, 0.07f);
}

TEST_F(CarFeedback, FlamesBurnUntilTheBoostIsExactlyOneAndTheSoundUntilItIsNoMore) {
    const auto& effects = root.Require<CarEffects>();
    // Adds two yes-or-no answers: 2 means flames and trail are both on, 0 both off, and 1 would
    // reveal that they disagree.
    const auto burning = [&] { return effects.nitroParticles[0]->IsPlaying() + effects.trails[0]->emitting; };
    EXPECT_EQ(burning(), 0);

    car.Boost = 2;
    yard.Step(2);
    EXPECT_THAT(PlayingClips(), testing::Not(testing::Contains(sound.nitroLoop.name))) << "the start first";
    // The loop takes over only when the start clip has run out, so the wait follows that clip's
    // length plus a little slack.
    yard.Wait(sound.nitroStart.Length() + 0.2f);
    EXPECT_THAT(PlayingClips(), testing::Contains(sound.nitroLoop.name));
    EXPECT_EQ(burning(), 2);
    EXPECT_TRUE(sound.nitroAudioSource->IsPlaying());

    // Here the two rules part: 0.9 is not exactly one, so the flames burn on, but it is no more
    // than one, so the sound stops.
    car.Boost = 0.9f;
    yard.Wait(0.15f);
    EXPECT_EQ(burning(), 2);
    EXPECT_FALSE(sound.nitroAudioSource->IsPlaying());

    car.Boost = 1;
    yard.Step();
    EXPECT_EQ(burning(), 0);
}

TEST_F(CarFeedback, ASlideOnTheGroundSmokesScreechesAndMarksOnceTheStartIsOver) {
    MetaController::OnStartRace.Raise();
    // The start's own smoke lasts about a second and a half: it is still there at 1.4 seconds and
    // gone at 1.6, before the slide begins.
    yard.Wait(1.4f);
    EXPECT_TRUE(Smokes());
    EXPECT_EQ(Marks(), 0u) << "a standing car has no direction to skid in";
    yard.Wait(0.2f);
    EXPECT_FALSE(Smokes());

    // The car faces along z, so this motion is purely sideways, and a moving car gives the marks a
    // direction.
    car.rigidBody->velocity = {10, 0, 0};
    car.inSlip = true;
    yard.Wait(0.2f);
    EXPECT_TRUE(Smokes());
    EXPECT_TRUE(sound.skidAudioSource->IsPlaying());
    // Sampled several times because the skid's pitch may wander, but only within a tenth of
    // normal.
    for (int check = 0; check < 5; ++check) {
        EXPECT_THAT(sound.skidAudioSource->pitch, testing::AllOf(testing::Ge(0.9f), testing::Le(1.1f)));
        yard.Wait(0.1f);
    }
    ASSERT_GT(Marks(), 4u);
    EXPECT_NEAR(Find<SkidMarks>()->Segments().back().end.center.y, 0, 0.1f);

    car.isGrounded = false;
    // Counted as the car leaves the ground, to show that not a single segment is added in flight.
    const size_t laid = Marks();
    yard.Wait(0.15f);
    EXPECT_FALSE(Smokes());
    EXPECT_FALSE(sound.skidAudioSource->IsPlaying());
    EXPECT_EQ(Marks(), laid);

    car.isGrounded = true;
    // Opens a gap of 5 units between the old marks and the wheels. A segment joining the two would
    // be about that long, well over the limit of 1 below.
    root.SetPosition(root.Position() + kForward * 5.0f);
    car.rigidBody->velocity = {2, 0, 10};
    yard.Step();
    const SkidMarks::Segment& last = Find<SkidMarks>()->Segments().back();
    EXPECT_LT(glm::distance(last.start.center, last.end.center), 1)
        << "a new strip, not a streak across the gap";
    // Opacity is the sideways share of the forward speed times 1.5, here 0.3.
    EXPECT_NEAR(last.end.opacity, 2.0f / 10 * 1.5f, 0.02f);
}

TEST_F(CarFeedback, AllWheelsSpinAndTheFrontOnesSteerInEveryPicture) {
    SceneObject::Create("Camera").Add<Camera>();
    car.pvel.z = 3;
    car.inTurn = 1;
    yard.Step(3);
    yard.Picture();
    // The frames that nobody draws turn them too.
    yard.Step(3);
    yard.Picture();

    const auto& wheels = root.Require<WheelsRotater>();
    // Front and back wheels share the spin of 30 degrees; the 10 degrees about the upright axis
    // come from the full turn and reach the front alone.
    EXPECT_LT(glm::distance(wheels.wheelsFront[0].wheelTrasform->LocalEuler(), Vec3(30, 10, 0)), 0.1f);
    EXPECT_LT(glm::distance(wheels.wheelsBack[0].wheelTrasform->LocalEuler(), Vec3(30, 0, 0)), 0.1f);
}

TEST_F(CarFeedback, TheDirectionArrowTurnsOnTheGroundAndFadesInTheAir) {
    const auto& marker = Instantiate(DirectionMarkerTemplate(), &root).Require<CarDirectionShower>();
    // A reference into the live material, so later reads see the fade without fetching it again.
    const float& alpha = marker.arrowImage->material.baseColor.a;
    car.directionTouch = 0.5f;
    yard.Step(2);
    // Half a touch to the side turns the arrow by 15 degrees.
    EXPECT_NEAR(marker.directionArrowGameobjet->LocalEuler().y, 15, 0.01f);

    car.isGrounded = false;
    yard.Wait(0.5f);
    // From 0.1 the arrow loses about 0.1 a second, so half is left after half a second and nothing
    // after one and a half. Landing restores it within two steps.
    EXPECT_NEAR(alpha, 0.05f, 0.011f);
    yard.Wait(1);
    EXPECT_EQ(alpha, 0);

    car.isGrounded = true;
    yard.Step(2);
    EXPECT_FLOAT_EQ(alpha, 0.1f);
}

TEST_F(CarFeedback, TheShadowLiesUnderTheCarInEveryPictureAndPalesWithHeight) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    camera.SetPose({0, 8, -12}, FromEuler({30, 0, 0}));
    SceneObject& shadow = root.GetInChildren<CarShadow>()->Object();
    const auto& patch = *shadow.Get<MeshRenderer>();
    const auto bodies = [] {
        std::vector<float> poses;
        for (const RigidBody* body : FindAll<RigidBody>()) {
            const Vec3 position = body->Object().Position(), velocity = body->velocity;
            // Positions and velocities go into one flat list, so a single exact comparison catches
            // a change to either in any body.
            poses.insert(poses.end(),
                         {position.x, position.y, position.z, velocity.x, velocity.y, velocity.z});
        }
        return poses;
    };

    // It fades out over 14 units above the ground, and is gone beyond.
    for (const float lift : {0.0f, 6.0f, 20.0f}) {
        // Two heights within the fade and one beyond it, which the checks below tell apart at 10.
        root.SetPosition({3, kRideHeight + lift, 1});
        yard.Step();
        const std::vector<float> before = bodies();
        yard.Picture();
        // Lying down is only for the picture: no body moves for it.
        EXPECT_EQ(bodies(), before) << lift;
        const Vec3 above = shadow.Parent()->Position();
        EXPECT_EQ(patch.IsEnabled(), lift < 10) << lift;
        if (lift >= 10) continue;
        EXPECT_NEAR(shadow.Position().x, above.x, 0.01f) << lift;
        EXPECT_NEAR(shadow.Position().z, above.z, 0.01f) << lift;
        // The shadow stays just above the ground whatever the lift, though its parent rises with
        // the car.
        EXPECT_NEAR(shadow.Position().y, 0.06f, 0.001f) << lift;
        // Height is taken from the shadow's parent: 7 units up would leave half the opacity.
        EXPECT_NEAR(patch.material.baseColor.a, 1 - above.y / 14, 0.01f) << lift;
    }
}

}  // namespace
}  // namespace skidline::test
