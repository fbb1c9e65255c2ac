/*
 * Applies zone effects to what overlaps a trigger: handling changes, a switch of driver, a push or
 * a wreck. `HandlingChange::Apply` holds the handling rules and is called on entry and exit with
 * the same settings. The other zones act directly on the car or body behind the collider.
 */
#include "race/track/zones.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/enemy_controller.h"
#include "vehicle/drift_controller.h"
#include "vehicle/player_controller.h"

namespace skidline {
namespace {

constexpr float kZoneAcceleration = 8;

void HandPlayerCarTo(Faction driver, const Collider& collider) {
    if (auto* player = collider.Object().GetInParent<PlayerController>()) {
        // `Require` relies on the player component and the `DriftController` sitting on the same
        // object.
        player->Object().Require<DriftController>().carFaction = driver;
    }
}

}  // namespace

void HandlingChange::Apply(DriftController& car, bool inside) const {
    const bool isPlayer = car.Object().Get<PlayerController>() != nullptr;
    // These tests are the same on entry and exit, so a setting must not become 0 while a car is
    // inside, or its change is not undone.
    if (rotVel != 0) car.ActivateRotVelChanger(inside, rotVel);
    if (rotation != 0) car.ActivateRotateConfigChanger(inside, rotation);
    if (targetOffsetForEnemy != 0 && car.Object().Get<EnemyController>()) {
        car.ActivateTargetOffsetChanger(inside, targetOffsetForEnemy);
    }
    // Leaving restores more than entering changed: any car's dead zone, and the player's control in any case.
    if (targetOffsetForPlayer != 0 && (isPlayer || !inside))
        car.ActivateTargetOffsetChanger(inside, targetOffsetForPlayer);
    if (isPlayer && !inside) car.carFaction = Faction::Player;
    if (isPlayer && inside && playerToAI) car.carFaction = Faction::Enemy;
}

void ControlChanger::SetInside(Collider& other, bool inside) const {
    if (auto* car = other.Object().GetInParent<DriftController>()) {
        // The leading 0 is `rotation`, so this zone leaves the yaw rate alone.
        HandlingChange{0, rotVel, targetOffsetForEnemy, targetOffsetForPlayer, playerToAI}.Apply(*car,
                                                                                                 inside);
    }
}

void PlayerToAITrigger::OnTriggerEnter(Collider& other) {
    HandPlayerCarTo(Faction::Enemy, other);
}

void PlayerToAITrigger::OnTriggerExit(Collider& other) {
    HandPlayerCarTo(Faction::Player, other);
}

void ForceInTrigger::OnTriggerStay(Collider& other) {
    // Acceleration mode takes the mass out of it. A body with two colliders inside is pushed twice
    // a step, at 16 units/s² in all; colliders without a body are skipped.
    if (RigidBody* body = other.Body())
        body->AddForce(Object().Forward() * kZoneAcceleration, ForceMode::Acceleration);
}

void CarDestroyer::OnTriggerEnter(Collider& other) {
    if (auto* racer = other.Object().GetInParent<CarInRaceController>()) racer->CrashCar();
}

}  // namespace skidline
