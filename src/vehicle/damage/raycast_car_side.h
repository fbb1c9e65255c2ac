#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class DriftController;

/// One side of a car, with its own health. Its extent is the box-overlap detector on the same object.
class RaycastCarSide : public Component {
public:
    static constexpr float kFullHealth = 100;

    float health = kFullHealth;
    std::vector<Ref<Collider>> triggeredColliders;  ///< What is inside the box now.

    /// Health stays between 0 and full; a negative damage heals.
    void Hit(float damage);
    void OnTriggered(Collider& collider);
    void OnTriggerExittt(Collider& collider);

private:
    void OnCreate() override;

    Ref<DriftController> driftController;
};

}  // namespace skidline
