/*
 * Keeps one side's health and, through the two detector events subscribed on creation, the list of
 * colliders inside its box, which CarHitSideDetection reads to decide whether to call Hit.
 */
#include "vehicle/damage/raycast_car_side.h"

#include "engine/physics/box_overlap_detector.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void RaycastCarSide::OnCreate() {
    auto& detector = Object().Require<BoxOverlapDetector>();
    detector.entered.Subscribe(this, &RaycastCarSide::OnTriggered);
    detector.left.Subscribe(this, &RaycastCarSide::OnTriggerExittt);
    driftController = Object().GetInParent<DriftController>();
}

void RaycastCarSide::Hit(float damage) {
    // Health 5 with damage 7 gives 0, and health 95 with damage -10 gives 100.
    health = std::clamp(health - damage, 0.0f, kFullHealth);
}

void RaycastCarSide::OnTriggered(Collider& collider) {
    // A prop that breaks inside the box never leaves it.
    std::erase_if(triggeredColliders, [](const Ref<Collider>& each) { return !each; });
    triggeredColliders.emplace_back(collider);
}

void RaycastCarSide::OnTriggerExittt(Collider& collider) {
    const auto found = std::ranges::find(triggeredColliders, &collider, &Ref<Collider>::Get);
    // One exit removes one entry, so a collider that was added twice stays listed until its second
    // exit.
    if (found != triggeredColliders.end()) triggeredColliders.erase(found);
}

}  // namespace skidline
