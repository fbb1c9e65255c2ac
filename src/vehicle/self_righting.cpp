#include "vehicle/self_righting.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kPinnedSpeed = 4;
/// The cosine within which a wall counts as straight ahead.
constexpr float kHeadOn = 0.7f;
/// An up axis this much nearer upright than the cosine of the tilt allowed leans at least this many radians
/// less than allowed, as the arccosine changes at least as fast as what it is taken of. A float arccosine
/// errs by far less than a millionth of a radian, so it would surely find that tilt within what is allowed.
constexpr double kTiltMargin = 1e-4;

}  // namespace

void SelfRighting::OnStart() {
    car = Object().Require<DriftController>();
}

double SelfRighting::SurelyWithin(float allowed) {
    if (allowed != allowedRead) {
        allowedRead = allowed;
        surelyWithin = std::cos(double{allowed}) + kTiltMargin;
    }
    return surelyWithin;
}

void SelfRighting::OnFixedStep() {
    const Vec3 up = Object().Up();
    const float allowed = car->isGrounded ? steepestRoad * kDegToRad : 0;
    // A car on the road mostly leans well within what is allowed, which its arccosine would only confirm.
    if (allowed > 0 && double{up.y} >= SurelyWithin(allowed)) return;
    const float tilt = std::acos(std::clamp(up.y, -1.0f, 1.0f)) - allowed;
    if (tilt <= 0) return;
    // On its roof, a car rolls over the short way: about its length.
    const Vec3 axis = up.y > -0.9f ? Normalized(glm::cross(up, kUp))
                                   : Object().Forward() * std::copysign(1.0f, -Object().Right().y);
    car->rigidBody->AddTorque(axis * (tilt * strength), ForceMode::Acceleration);
}

void SelfRighting::OnCollisionStay(const Collision& touch) {
    if (!car || car->inThrottle <= 0 || car->pvel.z > kPinnedSpeed || touch.contacts.empty()) return;
    const Vec3 wallNormal = Object().ToLocalDirection(touch.contacts.front().normal);
    if (wallNormal.z > -kHeadOn || touch.other->Body()) return;
    // A computer driver whose target lies straight behind the wall takes the way that the wall slants.
    const bool undecided = car->inTurn == 0 && car->carFaction != Faction::Player;
    const float turn = undecided ? std::copysign(1.0f, wallNormal.x) : car->inTurn;
    if (turn != 0) car->rigidBody->angularVelocity.y = turn * pivotRate;
}

}  // namespace skidline
