/*
 * Looks up the car's drive controller as the component starts, and sets its `inEditor` wherever
 * the platform is not mobile.
 */
#include "vehicle/player_controller.h"

#include "core/platform_communication.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void PlayerController::OnStart() {
    driftController = Object().Require<DriftController>();
    driftController->inEditor = !PlatformCommunication::isMobile();
}

}  // namespace skidline
