#pragma once

#include "engine/ui/controls.h"

namespace skidline {

class RaceController;

/// Hands the on-screen stick to the race. It overwrites gas and steering every frame, so it must be inactive
/// where buttons drive the car.
class JoystickAdapter : public Component {
public:
    Ref<Joystick> joyStick;
    Ref<RaceController> _raceController;
    float _minVelueForTurn = 0.6f;  ///< The dead zone, of the stick's 0 to 1.
    bool _automaticGass = true;
    float inputX = 0;  ///< The stick's last value.

    /// The stick's value outside the dead zone, else 0.
    float Steering() const;

private:
    void OnFrame() override;
};

/// A touch area around the stick that works it too, so that a thumb need not find it exactly.
class NearJoystickZone : public TouchHandler {
public:
    Ref<Joystick> _joystick;

    void OnTouchDown(const Touch& touch) override { _joystick->OnTouchDrag(touch); }
    void OnTouchDrag(const Touch& touch) override { _joystick->OnTouchDrag(touch); }
    void OnTouchUp(const Touch& touch, bool isClick) override { _joystick->OnTouchUp(touch, isClick); }
};

}  // namespace skidline
