#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class JoystickAdapter;
class MeshRenderer;
class Spline;

/// The arrow before the player's car in portrait: it bends with the stick and fades while the car flies.
class CarPlayerArrow : public Component {
public:
    Ref<Spline> spline;  ///< Its local y axis points to the car's right.
    Ref<MeshRenderer> rend;
    int bendPointIndex = 2;
    float alphaSmooth = 8;  ///< Follow rate of the opacity, per second.
    float smooth = 10;      ///< Follow rate of the bend, per second.
    float maxX = 1;         ///< The bend's full sideways travel, in the spline's units.

    void InitJoystick(JoystickAdapter* adapter, DriftController* playerCar);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    float Steering() const;

    Ref<JoystickAdapter> joystickAdapter;
    Ref<DriftController> car;
    std::vector<Vec3> points;
    Vec3 basePos;
    float curX = 0;
    Color baseColor;
    float startAlpha = 1;
    float alpha = 1;
};

}  // namespace skidline
