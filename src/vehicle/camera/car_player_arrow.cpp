/*
 * Each late frame eases the opacity and the bend toward their targets and hands both to the
 * renderer and the spline, working from the points and colour that `OnCreate` copied.
 */
#include "vehicle/camera/car_player_arrow.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "race/hud/joystick_adapter.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void CarPlayerArrow::InitJoystick(JoystickAdapter* adapter, DriftController* playerCar) {
    joystickAdapter = adapter;
    car = playerCar;
}

void CarPlayerArrow::OnCreate() {
    points = spline->Points();
    // `at` throws for an index beyond the spline's points, so the unchecked access in
    // `OnLateFrame` can rely on it.
    basePos = points.at(bendPointIndex);
    curX = basePos.y;
    baseColor = rend->material.baseColor;
    alpha = startAlpha = baseColor.a;
}

void CarPlayerArrow::OnLateFrame() {
    alpha = Lerp(alpha, car && car->isGrounded ? startAlpha : 0, Time::Delta() * alphaSmooth);
    rend->propertyBlock = MaterialPropertyBlock{baseColor.WithAlpha(alpha)};

    // With a rest height of 0.5, `maxX` 1 and steering at -1, the target is -0.5.
    curX = Lerp(curX, basePos.y + Steering() * maxX, Time::Delta() * smooth);
    points[bendPointIndex] = {basePos.x, curX, basePos.z};
    spline->SetPoints(points, spline->IsClosed());
}

float CarPlayerArrow::Steering() const {
    return joystickAdapter ? joystickAdapter->Steering() : Input::Current().SmoothAxis(Axis::Horizontal);
}

}  // namespace skidline
