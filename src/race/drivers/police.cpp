/*
 * Sends police cars after racers. A trigger picks a target for each of its cars, and
 * `ChangeTarget` both aims the car and sets it going.
 */
#include "race/drivers/police.h"

#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "race/drivers/drivers_controller.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void PoliceAI::ChangeTarget(SceneObject& target) {
    driftController->Target = target;
    driftController->isRaceStarted = true;
}

SceneObject* PoliceTargers::GetRandomTarger() {
    return policeTargets.empty() ? nullptr : Random().Pick(policeTargets).Get();
}

void PoliceTrigger::OnTriggerEnter(Collider&) {
    if (initialized) return;
    driversController = Find<DriversController>();
    // Leaves `initialized` unset, so a later entry tries again.
    if (!driversController || driversController->drivers.empty()) return;  // Nobody to chase yet.
    for (const Ref<PoliceAI>& police : policies) {
        // Drawn separately for each police car, so several may chase the same racer.
        police->ChangeTarget(Random().Pick(driversController->drivers).car->Object());
    }
    initialized = true;
}

}  // namespace skidline
