/*
 * Works out how a car's velocity follows its heading, one stage of a fixed step at a time.
 * BeginStep loads the working values, SenseGround clears most of them in the air, and UpdateSlip
 * scales what is left. ApplyThrottle then records the velocity in the car's axes, a yaw method
 * turns the car, and ApplyGrip blends the recorded velocity with the one seen from the new
 * heading. The order matters, because later stages read what earlier ones left in shared fields.
 * MeasureBody must run before all of them, as it finds the rigid body.
 */
#include "vehicle/drift_model.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/time.h"

namespace skidline {
namespace {

constexpr float kYawLostInFullSlip = 0.3f;
constexpr float kThrottleThreshold = 0.5f;

/// Takes `loss` off a speed whose sign is `direction`, never past zero.
float Bleed(float speed, float direction, float loss) {
    // Speed -0.1 with direction -1 and loss 0.24 would end at 0.14, on the other side of zero, so
    // the result is 0.
    const float left = speed - direction * loss;
    return left * direction < 0 ? 0 : left;
}

}  // namespace

Bounds DriftModel::GetBounds(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (!collider->IsEnabled()) continue;
        // The first box is taken as it is; a union with a default box would stretch the result to
        // the world's origin.
        all = all ? all->Union(collider->WorldBounds()) : collider->WorldBounds();
    }
    return all.value_or(Bounds());
}

float DriftModel::Angle2Points(Vec3 a, Vec3 b) {
    return std::atan2(b.x - a.x, b.z - a.z) * kRadToDeg;
}

float DriftModel::AngleOffset(float raw, float offset) {
    // A sum of 370 gives 10, and 190 gives -170.
    const float angle = std::fmod(raw + offset, 360.0f);
    if (angle > 180) return angle - 360;
    return angle < -180 ? angle + 360 : angle;
}

void DriftModel::MeasureBody() {
    rigidBody = Object().Require<RigidBody>();
    groupCollider = GetBounds(Object());
    distToGround = groupCollider.extents.y;
    rigidBody->centerOfMass = groupCollider.extents * CoM;
}

void DriftModel::BeginStep(float accelFactor, float gripFactor, float rotVelFactor) {
    // All three angles at once cost little more than one: they share the car's axes.
    const Vec3 facing = ToEuler(Object().Rotation());
    const float pitch = facing.x * kDegToRad, roll = facing.z * kDegToRad;
    heading = facing.y;
    rotate = Rotate;
    // A pitch of 60 degrees halves the acceleration. Past 90 the cosine is negative, and without
    // the lower bound the throttle would push backward.
    accel = std::max(Accel * accelFactor * std::cos(pitch), 0.0f);
    gripZ = std::max(GripZ * std::cos(pitch), 0.0f);
    gripX = std::max(GripX * gripFactor * std::cos(roll), 0.0f);
    rotVel = RotVel * rotVelFactor;
    isRotating = false;
}

void DriftModel::SenseGround(float extraLength, LayerMask layers, float dragOnGround, float dragInAir) {
    const Ray down{Object().Position(), -Object().Up()};
    isGrounded = Physics::RayHitsAny(down, distToGround + extraLength, layers, rigidBody);
    rigidBody->angularDamping = isGrounded ? dragOnGround : dragInAir;
    // With these at zero, the later stages neither yaw, push nor brake the car in the air.
    if (!isGrounded) rotate = accel = gripX = gripZ = 0;
}

void DriftModel::UpdateSlip() {
    const float speed = glm::length(pvel);
    // pvel is still that of the step before. At speed 2, half of MaxRotSpd, a yaw rate of 50
    // becomes 25.
    rotate = speed < MinRotSpd ? 0 : std::min(speed / MaxRotSpd * rotate, Rotate);

    slip = (inSlip ? SlipU : SlipL).Evaluate(std::abs(pvel.x) / SlipMod);
    // Separate curves for entering and leaving keep the car from flickering between grip and slide
    // at one speed.
    inSlip = inSlip ? slip != 0 : slip == 1;
    // At a slip of 1 the velocity no longer turns with the car, which still yaws at 70 percent of
    // its rate.
    rotVel *= 1 - slip;
    rotate *= 1 - kYawLostInFullSlip * slip;
}

void DriftModel::SteerAtTarget(float deadZone) {
    inTurn = 0;
    if (!Target) return;  // A chased car may be gone.
    const float bearing = AngleOffset(Angle2Points(Object().Position(), Target->Position()), 0);
    const float turn = DeltaAngle(heading, bearing);
    if (turn > deadZone)
        inTurn = 1;
    else if (turn < -deadZone)
        inTurn = -1;
}

void DriftModel::ApplyThrottle() {
    if (std::abs(inThrottle) > kThrottleThreshold) {
        rigidBody->velocity += Object().Forward() * (inThrottle * accel * Time::kFixedStep);
        // Forward grip is the drag of coasting, so it is off under throttle.
        gripZ = 0;
    }
    pvel = Object().ToLocalDirection(rigidBody->velocity);
}

void DriftModel::ApplyGrip(float speedLimit) {
    vel = Object().ToLocalDirection(rigidBody->velocity);
    // vel is the velocity seen from the new heading, pvel from the old one. With rotVel 0.8, a
    // forward speed of 10 and a yaw of 90 degrees, 8 stays forward and 2 becomes sideways.
    if (isRotating) vel = vel * (1 - rotVel) + pvel * rotVel;

    isRight = vel.x > 0 ? 1 : -1;
    isForward = vel.z > 0 ? 1 : -1;
    vel.x = Bleed(vel.x, isRight, gripX * Time::kFixedStep);
    vel.z = Bleed(vel.z, isForward, gripZ * Time::kFixedStep);

    // A negative limit would hand std::clamp its bounds in the wrong order.
    const float limit = std::max(speedLimit, 0.0f);
    vel.z = std::clamp(vel.z, -limit, limit);
    rigidBody->velocity = Object().ToWorldDirection(vel);
}

void DriftModel::RotateInstant(float angle) {
    if (rotate <= 0) return;
    const Vec3 euler = Object().Euler();
    Object().SetEuler({euler.x, angle, euler.z});
    isRotating = true;
}

void DriftModel::RotateGradAbsolute(float angle) {
    Vec3 euler = Object().Euler();
    const float turn = DeltaAngle(euler.y, angle);
    const float step = rotate * Time::kFixedStep;
    const bool snaps = std::abs(turn) <= step;
    euler.y = snaps ? angle : euler.y + std::copysign(step, turn);
    Object().SetEuler(euler);
    if (!snaps) isRotating = true;
}

void DriftModel::RotateGradRelative(float angle) {
    drot.y = rotate * angle * Time::kFixedStep;
    // The world up vector used as a local axis: on a slope the car leans a little as it turns.
    Object().SetRotation(Object().Rotation() * AngleAxis(drot.y, Object().Up()));
    isRotating = true;
}

void DriftModel::DebugPlayer(std::string_view message) const {
    if (IsPlayer()) Log::Info("{}", message);
}

void DriftModel::DrawVelocity() const {
    const Vec3 position = Object().Position();
    DebugDraw::Line(position, position + rigidBody->velocity / 2.0f, Color{0, 1, 0, 1});
}

}  // namespace skidline
