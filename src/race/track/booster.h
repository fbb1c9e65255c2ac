#pragma once

#include "engine/scene/component.h"

namespace skidline {

class ParticleSystem;

/// A boost pad: a timed boost on touching it, or a boost and other handling while inside it.
class Booster : public Component {
public:
    enum class BoostType { PICKUP, TRIGGER };

    BoostType boostType = BoostType::PICKUP;
    float topSpeedMultiplyer = 1.1f;
    float boostAccel = 1.2f;  ///< Factor on the acceleration.

    // For a `PICKUP`
    float boostTime = 2;                      ///< Seconds.
    Ref<ParticleSystem> boosterPickupEffect;  ///< May be empty.

    // For a `TRIGGER`, as in `ControlChanger`; 0 leaves a value alone
    float rotation = 0;  ///< Yaw rate, degrees/s.
    float rotVel = 0;
    float targetOffsetForEnemy = 0;
    float targetOffsetForPlayer = 0;
    bool playerToAI = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetInside(Collider& other, bool inside);
};

}  // namespace skidline
