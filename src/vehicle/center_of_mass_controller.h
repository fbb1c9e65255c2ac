#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class RigidBody;

/// Keeps a car planted: places its centre of mass, adds gravity, and rights it against a righting surface.
class CenterOfMassController : public Component {
public:
    Ref<SceneObject> carCenterOfMassOnWheels;  ///< A child that marks the centre of mass,
    Ref<SceneObject> carCenterOfMassInAir;     ///< and one for a car that is being righted.
    float localGravity = 10;                   ///< Extra, units/s²; half as much again on the ground.
    float carStabilityInTurn = 1.5f;           ///< Divides the centre's sideways shift while steering.

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnCollisionStay(const Collision& touch) override;
    void PlaceCenter(Vec3 localPosition);

    Ref<RigidBody> carRigidbody;
    Ref<DriftController> carController;
    Quat stepRotation;  ///< The car's own, as the last physics step began.
};

}  // namespace skidline
