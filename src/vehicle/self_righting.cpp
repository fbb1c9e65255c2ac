#include "vehicle/self_righting.h"

#include "engine/physics/rigid_body.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void SelfRighting::OnStart() {
    car = Object().Require<DriftController>();
}

void SelfRighting::OnFixedStep() {
    const Vec3 up = Object().Up();
    const float tilt = std::acos(std::clamp(up.y, -1.0f, 1.0f)) - (car->isGrounded ? steepestRoad * kDegToRad : 0);
    if (tilt <= 0) return;
    // On its roof, a car rolls over the short way: about its length.
    const Vec3 axis = up.y > -0.9f ? Normalized(glm::cross(up, kUp))
                                   : Object().Forward() * std::copysign(1.0f, -Object().Right().y);
    car->rigidBody->AddTorque(axis * (tilt * strength), ForceMode::Acceleration);
}

}  // namespace skidline
