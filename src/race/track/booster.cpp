/*
 * Turns a car's overlap with the pad into calls on its `DriverBoostersController`. A pick-up makes
 * one timed call on entry and ignores the exit. A trigger pad sends both entry and exit through
 * `SetInside`, which needs the exit to end the boost and restore the handling.
 */
#include "race/track/booster.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/track/zones.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void Booster::OnTriggerEnter(Collider& other) {
    if (boostType == BoostType::TRIGGER) {
        SetInside(other, true);
        return;
    }
    if (auto* boosters = other.Object().GetInParent<DriverBoostersController>()) {
        boosters->ActivateBoostPickup(topSpeedMultiplyer, boostAccel, boostTime);
    }
    if (boosterPickupEffect) boosterPickupEffect->Play();
}

void Booster::OnTriggerExit(Collider& other) {
    if (boostType == BoostType::TRIGGER) SetInside(other, false);
}

void Booster::SetInside(Collider& other, bool inside) {
    if (auto* boosters = other.Object().GetInParent<DriverBoostersController>()) {
        boosters->ActivateBoostTrigger(topSpeedMultiplyer, boostAccel, inside);
    }
    // Looked up apart from the boosters, so a car without those still gets the handling change.
    if (auto* car = other.Object().GetInParent<DriftController>()) {
        HandlingChange{rotation, rotVel, targetOffsetForEnemy, targetOffsetForPlayer, playerToAI}.Apply(
            *car, inside);
    }
}

}  // namespace skidline
