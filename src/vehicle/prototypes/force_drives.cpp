/*
 * Drives a rigid body by forces in three separate ways, each worked out anew in the fixed step.
 * The first pushes and yaws the whole body, the second pushes at each driven tyre and turns the
 * steered wheels, and the third treats one tyre as a ray with a spring, sideways grip and drive.
 * Only the first finds its body by itself; the other two use the references they are given.
 */
#include "vehicle/prototypes/force_drives.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/time.h"

namespace skidline {
namespace {

constexpr float kSteeringLock = 20;

}  // namespace

void SimpleAddForce::OnStart() {
    carRigidbody = Object().Require<RigidBody>();
    forcePosition = Object();
}

void SimpleAddForce::OnFixedStep() {
    const Input& input = Input::Current();
    const Vec3 drive = Object().Forward() * (input.SmoothAxis(Axis::Vertical) * accel);
    carRigidbody->AddForceAt(drive, forcePosition->Position(), ForceMode::Acceleration);

    angularVelosity = carRigidbody->angularVelocity.y;
    // What is left of the yaw rate beyond the limit, with its sign: at a limit of 3, a rate of 5
    // leaves 2, -5 leaves -2 and 2 leaves 0. With the default factors an excess of 2 cancels the
    // full steering torque of 100.
    const float excess = MoveTowards(angularVelosity, 0, maxAngularVelocity);
    const float yaw = input.SmoothAxis(Axis::Horizontal) * torqueForce - excess * counterTorqueFactor;
    carRigidbody->AddTorque(kUp * yaw, ForceMode::Acceleration);
}

void WheelsForce::OnFixedStep() {
    const Input& input = Input::Current();
    if (const float throttle = input.SmoothAxis(Axis::Vertical); throttle != 0) {
        for (const Ref<SceneObject>& tire : tiresPosotion) {
            carRigidbody->AddForceAt(tire->Forward() * (speed * throttle), tire->Position());
            // Caps movement towards positive z only; speed the other way is left as it is.
            carRigidbody->velocity.z = std::min(carRigidbody->velocity.z, topSpeed);
        }
    }
    for (const Ref<SceneObject>& wheel : steeringWheels) {
        wheel->SetLocalEuler({0, input.SmoothAxis(Axis::Horizontal) * kSteeringLock, 0});
    }
}

void SuspensionScript::OnFixedStep() {
    const SceneObject& tire = *tireTrasform;
    RigidBody& car = *carRigidbody;
    const Vec3 position = tire.Position(), up = tire.Up(), right = tire.Right();
    const std::optional<RayHit> hit = Physics::Raycast({position, -up}, tireRayDistance, kAllLayers, &car);
    // A tyre with nothing in reach gets no spring, grip or drive.
    if (!hit) return;

    const Vec3 velocity = car.VelocityAt(position);
    // With the defaults, ground at 8 gives (10 - 8) * 100 = 200; a tyre already rising at 2
    // units/s loses 40 of that, which keeps the spring from bouncing on.
    const float spring =
        (suspensionRestDist - hit->distance) * springStrenght - glm::dot(up, velocity) * springDamper;
    // Dividing by the step turns a change of momentum into a force: sliding at 2 units/s, the
    // defaults take 5 * 2 * 0.5 = 5 of momentum in one step.
    const float grip = tireMass * -glm::dot(right, velocity) * tireGripFactor / Time::kFixedStep;
    car.AddForceAt(up * spring + right * grip, position);

    if (accelInput > 0) {
        // The curve is read alike in reverse, and at its end for any speed above the top one.
        const float share = Clamp01(std::abs(glm::dot(car.Object().Forward(), car.velocity)) / carTopSpeed);
        car.AddForceAt(tire.Forward() * (powerCurve.Evaluate(share) * accelInput * testAccel), position);
    }
    DebugDraw::Line(position, hit->point, Color{0, 1, 0, 1});
}

}  // namespace skidline
