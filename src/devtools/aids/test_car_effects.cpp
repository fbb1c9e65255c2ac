/*
 * Answers a hard collision with a burst of randomly chosen pieces, sized by the impact speed, then
 * ignores hits for a short while. The pieces inherit the car's motion and destroy themselves after
 * a fixed time.
 */
#include "devtools/aids/test_car_effects.h"

#include "engine/base/dice.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace skidline {
namespace {

constexpr float kLeastSpeed = 10;
constexpr float kSpeedPerExtraPiece = 20;
constexpr float kPieceSeconds = 2;
constexpr float kCoolDownSeconds = 0.2f;

}  // namespace

void TestCarEffects::OnStart() {
    car = Object().Require<RigidBody>();
}

void TestCarEffects::OnCollisionEnter(const Collision& hit) {
    const float speed = glm::length(hit.relativeVelocity);
    amountOfCarPartsMultiplier = std::ceil(speed / kSpeedPerExtraPiece);
    if (speed < kLeastSpeed || !canInitParticles || carParts.empty() || hit.contacts.empty()) return;

    // At speed 45 the multiplier is ceil(45 / 20) = 3, which with the minimum of 6 gives 9 pieces;
    // at the threshold of 10 it is 7.
    const int count = static_cast<int>(amountOfCarPartsMultiplier) + minAmountOfCarParts;
    for (int i = 0; i < count; ++i) ThrowPiece(hit.contacts.front().point.y);
    StartSequence(CoolDown());
}

void TestCarEffects::ThrowPiece(float height) const {
    Dice& dice = Random();
    const Template& source = carParts[dice.Range(0, static_cast<int>(carParts.size()) - 1)];
    const Vec3 scatter{dice.Range(-2, 2), dice.Range(0, 2), 0};
    // Pieces appear around the object's own x and z; only the height comes from the contact.
    const Vec3 from = Object().Position();
    SceneObject& piece = Instantiate(source, Vec3(from.x, height, from.z) + scatter, Quat());

    // One number serves x and z, so the sideways kick runs along a single diagonal.
    const int kick = dice.Range(-10, 10);
    auto& body = piece.Require<RigidBody>();
    body.velocity = car->velocity + Vec3(kick, 5, kick);
    body.angularVelocity = car->angularVelocity * 2.0f;
    piece.Require<MeshRenderer>().material.baseColor = particleColor;
    Destroy(piece, kPieceSeconds);
}

Sequence TestCarEffects::CoolDown() {
    canInitParticles = false;
    co_await Seconds(kCoolDownSeconds);
    canInitParticles = true;
}

}  // namespace skidline
