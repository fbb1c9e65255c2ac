#pragma once

#include "engine/scene/component.h"

namespace skidline {

class RigidBody;

/// Shoves the car it runs into, at most twice a second.
class CarPusher : public Component {
public:
    float pushYForce = 40;   ///< Lift added to the shove, units/s.
    float pushZForce = 100;  ///< Impulse per unit of speed.

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& hit) override;
    Sequence Recharge();

    Ref<RigidBody> carRigidbody;
    float playerMultiplyer = 1;
    bool canPush = true;
};

}  // namespace skidline
