#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

class RigidBody;

/// Ties the body on its object to another, as they stand at the joint's first step. The two do not collide.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< Empty ties it to the world.
    Vec3 anchor;                   ///< In the object's space.
    /// How many times heavier the connected body has been made since the joint was tuned. Only a record:
    /// the solver works with the true masses.
    float connectedMassScale = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the body turn about one axis: a door, a hood.
class HingeJoint : public Joint {
public:
    Vec3 axis = kRight;  ///< In the object's axes.
    bool useLimits = false;
    float minAngle = 0, maxAngle = 0;  ///< Degrees from the starting pose.
};

/// Frees, limits or locks each of the six ways in which the body can move, along its own axes.
class ConfigurableJoint : public Joint {
public:
    enum class Motion { Locked, Limited, Free };
    enum class Projection { None, PositionAndRotation };
    struct LinearLimit {
        float limit = 0;  ///< Travel either way on a limited axis.
        float bounciness = 0;
        float contactDistance = 0;  ///< The limit begins to act this much earlier.
    };

    Motion xMotion = Motion::Locked, yMotion = Motion::Locked, zMotion = Motion::Locked;
    Motion angularXMotion = Motion::Locked, angularYMotion = Motion::Locked, angularZMotion = Motion::Locked;
    LinearLimit linearLimit;
    float angularLimit = 0;  ///< Degrees either way about a limited axis.
    float spring = 0;        ///< Pulls the body back along axes that are not locked, force per unit.
    float damper = 0;        ///< Force per unit/s.

    /// Whether a body that was torn from its locked axes is put straight back.
    Projection projectionMode = Projection::None;
    float projectionDistance = 0.1f;
    float projectionAngle = 180;  ///< Degrees.
};

}  // namespace skidline
