/*
 * Turns this car's velocity at a collision into an impulse on the other car at the first contact
 * point, provided it is fast enough and the pause since the last shove is over.
 */
#include "vehicle/car_pusher.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kSlowestShove = 5;
constexpr float kRechargeSeconds = 0.5f;

}  // namespace

void CarPusher::OnStart() {
    carRigidbody = Object().Require<RigidBody>();
    if (Object().Require<DriftController>().carFaction == Faction::Player) playerMultiplyer = 2;
}

void CarPusher::OnCollisionEnter(const Collision& hit) {
    const auto* other = hit.other->Object().GetInParent<DriftController>();
    if (!other || !carRigidbody || hit.contacts.empty()) return;
    const Vec3 velocity = carRigidbody->velocity;
    if (glm::length(velocity) <= kSlowestShove || !canPush) return;

    // Starts before the grounded check, so hitting an airborne car uses up the shove too.
    StartSequence(Recharge());
    if (!other->isGrounded) return;
    // At 10 units/s forward the defaults give 1000 forward and 4000 up, doubled for the player.
    const Vec3 shove = (velocity + kUp * pushYForce) * (pushZForce * playerMultiplyer);
    other->Object().Require<RigidBody>().AddForceAt(shove, hit.contacts.front().point, ForceMode::Impulse);
}

Sequence CarPusher::Recharge() {
    canPush = false;
    co_await Seconds(kRechargeSeconds);
    canPush = true;
}

}  // namespace skidline
