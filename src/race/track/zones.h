#pragma once

#include "engine/scene/component.h"

namespace skidline {

class DriftController;

/// What a zone does to a car's handling. A 0 leaves that value alone.
struct HandlingChange {
    float rotation = 0, rotVel = 0, targetOffsetForEnemy = 0, targetOffsetForPlayer = 0;
    bool playerToAI = false;

    /// Sets the values as a car enters, and restores the car's own as it leaves.
    void Apply(DriftController& car, bool inside) const;
};

/// A zone that changes the handling of the cars inside it. A 0 leaves that value alone.
class ControlChanger : public Component {
public:
    float rotVel = 0;                 ///< Share of the velocity that turns with the car.
    float targetOffsetForEnemy = 0;   ///< Steering dead zone, degrees.
    float targetOffsetForPlayer = 0;  ///< The same for the player's car.
    bool playerToAI = false;          ///< The computer drives the player's car.

private:
    void OnTriggerEnter(Collider& other) override { SetInside(other, true); }
    void OnTriggerExit(Collider& other) override { SetInside(other, false); }
    void SetInside(Collider& other, bool inside) const;
};

/// A zone in which the computer drives the player's car.
class PlayerToAITrigger : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A zone that pushes along its forward axis, at 8 units/s² for each collider of a body that is inside.
class ForceInTrigger : public Component {
    void OnTriggerStay(Collider& other) override;
};

/// A volume that wrecks every racing car that enters it.
class CarDestroyer : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace skidline
