#include "vehicle/drift_model.h"

#include <numbers>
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
/// How far, in degrees, a turn must lie from any edge of the dead zone and from straight behind for its side
/// to be told without the angles: fifty times what they err by.
constexpr double kClearOfEdges = 0.05;

/// Whether the angle of `b` is greater than that of `a` by less than half a turn, each given as its cosine
/// and sine, or as anything at that angle.
bool Further(glm::dvec2 a, glm::dvec2 b) {
    return a.x * b.y - a.y * b.x > 0;
}

/// Takes `loss` off a speed whose sign is `direction`, never past zero.
float Bleed(float speed, float direction, float loss) {
    const float left = speed - direction * loss;
    return left * direction < 0 ? 0 : left;
}

}  // namespace

Bounds DriftModel::GetBounds(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (!collider->IsEnabled()) continue;
        all = all ? all->Union(collider->WorldBounds()) : collider->WorldBounds();
    }
    return all.value_or(Bounds());
}

float DriftModel::Angle2Points(Vec3 a, Vec3 b) {
    return std::atan2(b.x - a.x, b.z - a.z) * kRadToDeg;
}

float DriftModel::AngleOffset(float raw, float offset) {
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
    // The angles share the car's axes. The heading is seldom needed: `SteerAtTarget` mostly tells its turn
    // without it.
    facing = EulerAxesOf(Object().Rotation());
    const float pitch = PitchOf(facing) * kDegToRad, roll = RollOf(facing) * kDegToRad;
    rotate = Rotate;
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
    if (!isGrounded) rotate = accel = gripX = gripZ = 0;
}

void DriftModel::UpdateSlip() {
    const float speed = glm::length(pvel);
    rotate = speed < MinRotSpd ? 0 : std::min(speed / MaxRotSpd * rotate, Rotate);

    slip = (inSlip ? SlipU : SlipL).Evaluate(std::abs(pvel.x) / SlipMod);
    inSlip = inSlip ? slip != 0 : slip == 1;
    rotVel *= 1 - slip;
    rotate *= 1 - kYawLostInFullSlip * slip;
}

void DriftModel::SteerAtTarget(float deadZone) {
    inTurn = 0;
    if (!Target) return;  // A chased car may be gone.
    const Vec3 position = Object().Position(), target = Target->Position();
    if (const std::optional<float> side = turnSides.Of(facing, target - position, deadZone)) {
        inTurn = *side;
        return;
    }
    const float bearing = AngleOffset(Angle2Points(position, target), 0);
    const float turn = DeltaAngle(HeadingOf(facing), bearing);
    if (turn > deadZone)
        inTurn = 1;
    else if (turn < -deadZone)
        inTurn = -1;
}

std::optional<float> DriftModel::TurnSides::Of(const EulerAxes& facing, Vec3 way, float deadZone) {
    if (deadZone != deadZoneRead) {
        deadZoneRead = deadZone;
        // Each range told apart is less than half a turn wide.
        tells = deadZone > kClearOfEdges && deadZone + kClearOfEdges < 90;
        const auto edge = [](double degrees) {
            const double radians = degrees * std::numbers::pi / 180;
            return glm::dvec2(std::cos(radians), std::sin(radians));
        };
        const double outer = deadZone + kClearOfEdges, inner = deadZone - kClearOfEdges;
        const double behind = 180 - kClearOfEdges;
        edges = {edge(outer), edge(behind), edge(-behind), edge(-outer), edge(-inner), edge(inner)};
    }
    // Straight up or down, the heading is read from another axis.
    if (!tells || facing.Upright()) return std::nullopt;
    // The turn's cosine and sine, as a compass bearing is read (from +z toward +x), both times the lengths
    // of the heading and of the way across the ground. The products of floats are exact as doubles.
    const glm::dvec2 heading{facing.forward.z, facing.forward.x}, toward{way.z, way.x};
    const glm::dvec2 turn{heading.x * toward.x + heading.y * toward.y,
                          heading.x * toward.y - heading.y * toward.x};
    const auto between = [&](size_t from) {
        return Further(edges[from], turn) && Further(turn, edges[from + 1]);
    };
    if (between(0)) return 1.0f;
    if (between(2)) return -1.0f;
    if (between(4)) return 0.0f;
    return std::nullopt;
}

void DriftModel::ApplyThrottle() {
    if (std::abs(inThrottle) > kThrottleThreshold) {
        rigidBody->velocity += Object().Forward() * (inThrottle * accel * Time::kFixedStep);
        gripZ = 0;
    }
    pvel = Object().ToLocalDirection(rigidBody->velocity);
}

void DriftModel::ApplyGrip(float speedLimit) {
    vel = Object().ToLocalDirection(rigidBody->velocity);
    if (isRotating) vel = vel * (1 - rotVel) + pvel * rotVel;

    isRight = vel.x > 0 ? 1 : -1;
    isForward = vel.z > 0 ? 1 : -1;
    vel.x = Bleed(vel.x, isRight, gripX * Time::kFixedStep);
    vel.z = Bleed(vel.z, isForward, gripZ * Time::kFixedStep);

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
