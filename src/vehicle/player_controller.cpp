#include "vehicle/player_controller.h"

#include "vehicle/drift_controller.h"

namespace skidline {

void PlayerController::OnStart() {
    driftController = Object().Require<DriftController>();
    driftController->inEditor = false;  // PENDING(!PlatformCommunication::isMobile)
}

}  // namespace skidline
