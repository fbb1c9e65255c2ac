/*
 * Uses up what a race left in the data controller: a flag opens the upgrade panel, and two cached
 * amounts start particle flights. Each is reset once used, so a later start or check does not
 * repeat it.
 */
#include "meta/widgets/after_race.h"

#include "core/data_controller.h"
#include "engine/scene/scene_object.h"
#include "rewards/reward_particles_controller.h"

namespace skidline {

namespace {

void FlyOnce(int& cachedAmount, RewardParticlesController& particles) {
    if (cachedAmount <= 0) return;
    particles.ratePerDuration = cachedAmount;
    particles.CheckState();
    // The reference is to the controller's own field, so the next Check finds 0 and returns early.
    cachedAmount = 0;
}

}  // namespace

void ShowUpgradeWindow::OnStart() {
    _appearingDisappearing = Object().Require<AppearingDisappearing>();
    if (!DataController::instance->showUpgradeWindow) return;

    _appearingDisappearing->Appearing();
    _backButton->SetActive(false);
    _continueButton->SetActive(true);
    for (const auto& panel : _objectsForScaleZero) panel->Object().SetLocalScale(Vec3(0));
    DataController::instance->showUpgradeWindow = false;
}

void CupsBlueprintsParticleCheck::Check() {
    FlyOnce(DataController::instance->cachedBlueprintsForMeta, *_blueprints);
    FlyOnce(DataController::instance->cachedCupsForMeta, *_cups);
}

}  // namespace skidline
