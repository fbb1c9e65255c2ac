#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

// Experiments in driving a body by forces. Only the prototype scene uses them.
namespace skidline {

class RigidBody;

/// Pushes and spins its body by the keyboard axes.
class SimpleAddForce : public Component {
public:
    float accel = 50;                ///< Units/s².
    float torqueForce = 100;         ///< Radians/s².
    float maxAngularVelocity = 3;    ///< Radians/s; a faster yaw is countered,
    float counterTorqueFactor = 50;  ///< by this much for each radian/s too many.
    float angularVelosity = 0;       ///< The last yaw rate, for inspection.

private:
    void OnStart() override;
    void OnFixedStep() override;

    Ref<RigidBody> carRigidbody;
    Ref<SceneObject> forcePosition;
};

/// Pushes a body at its driven tyres and turns its steered wheels, by the keyboard axes.
class WheelsForce : public Component {
public:
    Ref<RigidBody> carRigidbody;
    float speed = 20;     ///< Force at each tyre.
    float topSpeed = 40;  ///< Along the world's z axis, units/s.
    std::vector<Ref<SceneObject>> tiresPosotion;
    std::vector<Ref<SceneObject>> steeringWheels;

private:
    void OnFixedStep() override;
};

/// One tyre as a ray: a spring, sideways grip and a steady drive.
class SuspensionScript : public Component {
public:
    Ref<RigidBody> carRigidbody;
    Ref<SceneObject> tireTrasform;
    float tireRayDistance = 10;
    float suspensionRestDist = 10;
    float springStrenght = 100;   ///< Force per unit of travel.
    float springDamper = 20;      ///< Force per unit/s.
    float tireGripFactor = 0.5f;  ///< Share of the sideways speed taken from `tireMass` in a step.
    float tireMass = 5;
    float accelInput = 30;
    float carTopSpeed = 45;
    Curve
        powerCurve;  ///< By share of `carTopSpeed`; times `accelInput` and `testAccel` it is the drive force.
    float testAccel = 10;

private:
    void OnFixedStep() override;
};

}  // namespace skidline
