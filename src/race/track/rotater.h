#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

class RigidBody;

/// Spins obstacles about their own axes.
class Rotater : public Component {
public:
    std::vector<Ref<SceneObject>> objsToRotate;
    Vec3 rotationSpeed{0, 0, 120};  ///< Degrees/s; with `physicsRotation`, an acceleration in radians/s².
    bool physicsRotation = false;   ///< Drives their rigid bodies by torque.

private:
    void OnStart() override;
    void OnFixedStep() override;

    std::vector<Ref<RigidBody>> objsPhysics;
    /// A step's turn, and the angles that it was worked out from: at first none, whose turn is the
    /// identity to the bit.
    Vec3 turnDegrees;
    Quat turn;
};

}  // namespace skidline
