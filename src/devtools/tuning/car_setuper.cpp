/*
 * Finds the player's drift controller once and lets typed numbers write straight into its fields.
 */
#include "devtools/tuning/car_setuper.h"

#include <fmt/format.h>

#include "devtools/tuning/typed_number.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "vehicle/drift_controller.h"
#include "vehicle/player_controller.h"

namespace skidline {

void CarSetuper::FindPlayer() {
    // The drift controller must sit on the same object as the player controller.
    driverController = Ref(Find<PlayerController>())->Object().Require<DriftController>();
    // The labels keep these starting values, as the setters don't touch them.
    rotateValue->text = fmt::format("Start Rotate {}", driverController->RotateConfig);
    rotateVelosityValue->text = fmt::format("Start Rotate vel {}", driverController->RotVel);
}

void CarSetuper::SetRotate(std::string_view text) {
    ReadWhole(text, driverController->RotateConfig);
}

void CarSetuper::SetRotVel(std::string_view text) {
    ReadDecimal(text, driverController->RotVel);
}

}  // namespace skidline
