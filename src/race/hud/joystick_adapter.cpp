/*
 * Passes the stick's position to the race each frame, with automatic gas if enabled.
 */
#include "race/hud/joystick_adapter.h"

#include "race/race_controller.h"

namespace skidline {

float JoystickAdapter::Steering() const {
    const float value = joyStick->Horizontal();
    // Not rescaled: 0.7 stays 0.7, while exactly 0.6 gives 0.
    return std::abs(value) > _minVelueForTurn ? value : 0;
}

void JoystickAdapter::OnFrame() {
    if (_automaticGass) _raceController->Gass();
    inputX = joyStick->Horizontal();
    _raceController->Turn(Steering());
}

}  // namespace skidline
