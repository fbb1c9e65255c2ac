/*
 * Breaks a prop, swaps it for debris, and takes some speed from the car that hit it.
 * `OnTriggerEnter` drives it all: it sets `crashed`, calls `Burst`, then brakes the car and, for
 * the player, calls `PayPlayer`. The prop object itself stays in the scene with its listed
 * renderers and colliders off, while the debris destroys itself.
 */
#include "race/track/crash_obstacles.h"

#include "core/data_controller.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "race/boot/load_scene.h"
#include "race/race_controller.h"
#include "support/layers.h"
#include "vehicle/drift_controller.h"
#include "vehicle/player_controller.h"

namespace skidline {
namespace {

constexpr float kDebrisSeconds = 3.5f;

int MoneyFor(CrashObstacles::ObjectType size) {
    switch (size) {
        case CrashObstacles::ObjectType::SMALL:
        case CrashObstacles::ObjectType::BIG: return 5;
        case CrashObstacles::ObjectType::MEDIUM: return 25;
    }
    return 0;
}

}  // namespace

void AddMassToObjParts::InitCrash(int massOfPart) {
    Object().SetLayer(Layers::kProp);
    parts.clear();
    for (RigidBody* body : Object().GetAllInChildren<RigidBody>()) {
        // Each body gets the full mass, not a share of it: at 10, six bodies weigh 60 together.
        body->mass = static_cast<float>(massOfPart);
        parts.emplace_back(body);
    }
    Destroy(Object(), kDebrisSeconds);
}

void AddMassToObjParts::AddScale(Vec3 mainObjectScale, bool scaleByMainObject) {
    if (scaleByMainObject) Object().SetLocalScale(mainObjectScale);
}

void CrashObstacles::OnStart() {
    LoadScene::OnSceneInitialized.Subscribe(this, &CrashObstacles::Initialize);
    Object().SetLayer(Layers::kProp);
}

void CrashObstacles::Initialize() {
    raceController = Find<RaceController>();
    soundManager = Find<SoundManager>();
}

void CrashObstacles::OnTriggerEnter(Collider& other) {
    if (crashed || other.Object().Layer() != Layers::kCarPusher) return;
    // Set before anything else can return, so that when several colliders of one car enter, just
    // the first gets past the test above.
    crashed = true;
    if (!objParts) {
        Log::Error("{} Забыл добавить rigidbodyParts", Object().name);
        return;
    }
    if (!raceController || !soundManager) Initialize();  // It started too late for the scene's event.
    Burst();

    auto* car = other.Object().GetInParent<DriftController>();
    if (!car) return;
    RigidBody& body = car->Object().Require<RigidBody>();
    // The force opposes the velocity and grows with it: with `pushForce` at 50, a car doing 20
    // units/s gets 1000 on the ground and 500 in the air.
    body.AddForce(-body.velocity * (car->isGrounded ? pushForce : pushForce / 2));
    if (car->Object().Get<PlayerController>()) PayPlayer();
}

void CrashObstacles::Burst() {
    partLocal = Instantiate(objParts, Object().Position(), Object().Rotation()).Require<AddMassToObjParts>();
    partLocal->AddScale(Object().LocalScale(), scaleByMainObject);
    if (soundManager) soundManager->PlaySoundAtPosition(soundType, Object().Position());
    partLocal->InitCrash(massOfParts);

    for (const Ref<MeshRenderer>& renderer : render) renderer->SetEnabled(false);
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
}

void CrashObstacles::PayPlayer() {
    // The achievement below counts even when there is no race controller to show the money.
    if (raceController)
        raceController->ShowMoneyForCrash(Object().Position(), MoneyFor(objectTypeForCrash), objectType);
    DataController::instance->achievementsSystem.UpdateAchievement(AchievementsTypes::breakObjects, 1);
}

}  // namespace skidline
