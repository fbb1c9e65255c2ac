/*
 * Watches one side's health and, when it moves into another stage's range, changes the part this
 * component sits on. A stage may switch on colliders, deactivate objects, play an effect, shift
 * the part or let it go. Both ways of letting go end in LeaveCar, which detaches the part and has
 * it destroyed four seconds later.
 */
#include "vehicle/damage/damage_visualizer.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "vehicle/damage/raycast_car_side.h"

namespace skidline {
namespace {

constexpr float kSecondsOnTheRoad = 4;

void PlayOn(SceneObject& part, const Template& effect) {
    SceneObject& copy = Instantiate(effect, part.Position(), part.Rotation(), &part);
    auto& particles = copy.Require<ParticleSystem>();
    particles.Play();
    // The copy outlasts the emission by the longest particle lifetime, so that the last particles
    // can finish.
    Destroy(copy, particles.duration + particles.lifetime.max);
}

void AddFittedBox(SceneObject& part) {
    auto& box = part.Add<BoxCollider>();
    if (const auto* renderer = part.Get<MeshRenderer>(); renderer && renderer->mesh) {
        box.center = renderer->mesh->bounds.center;
        box.size = renderer->mesh->bounds.extents * 2.0f;
    }
}

}  // namespace

void DamageVisualizer::OnFrame() {
    // previousHealth starts at 0, so a full health of 100 counts as a change in the first frame
    // and applies the stage that covers it.
    if (!raycastCarSide || raycastCarSide->health == previousHealth) return;
    const float health = raycastCarSide->health;
    const auto stage = std::ranges::find_if(damageStages, [&](const DamageStage& each) {
        return each.minHealth <= health && health <= each.maxHealth;
    });
    previousHealth = health;
    const size_t index = stage - damageStages.begin();
    // Health in a gap between ranges leaves the last stage in force. An empty optional differs
    // from every index, so the first match is applied.
    if (stage != damageStages.end() && index != currentActiveStage) {
        currentActiveStage = index;
        Apply(*stage);
    }
    Log::Info("initDamage");
}

void DamageVisualizer::Apply(const DamageStage& stage) {
    for (SceneObject* each : stage.enableObjects) {
        if (auto* collider = each ? each->Get<MeshCollider>() : nullptr) collider->SetEnabled(true);
    }
    for (SceneObject* each : stage.disableObjects) {
        if (each) each->SetActive(false);
    }
    if (stage.particlePlay && stage.playParticles) PlayOn(Object(), stage.playParticles);
    // This has to come before the drop, since the pose is relative to a parent that LeaveCar takes
    // away.
    if (stage.changePosition) {
        Object().SetLocalPosition(stage.newPosition);
        // Normalising turns the default, all zeros, into no rotation.
        Object().SetLocalRotation(glm::normalize(stage.newRotate));
    }
    if (stage.destroyGM) Drop();
    if (stage.jointDetouch) BreakHinge();
}

void DamageVisualizer::Drop() {
    SceneObject& part = Object();
    if (!part.Get<RigidBody>() && !part.Get<BoxCollider>()) {
        // The car must be looked up before LeaveCar cuts the link to the parent.
        const auto* car = part.GetInParent<RigidBody>();
        part.Add<RigidBody>().velocity = car ? car->VelocityAt(part.Position()) : Vec3(0);
        AddFittedBox(part);
    }
    LeaveCar();
}

void DamageVisualizer::BreakHinge() {
    SceneObject& part = Object();
    auto* hinge = part.Get<HingeJoint>();
    if (!hinge) return;
    Destroy(*hinge);
    if (!part.Get<Collider>()) AddFittedBox(part);
    if (auto* body = part.Get<RigidBody>()) body->interpolate = true;
    LeaveCar();
}

void DamageVisualizer::LeaveCar() {
    Object().SetParent(nullptr);
    Destroy(Object(), kSecondsOnTheRoad);
}

}  // namespace skidline
