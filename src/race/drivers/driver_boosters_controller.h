#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skidline {

class DriftController;

/// Composes a car's top speed, every frame, from its base, its boost and the opponents' pace control.
class DriverBoostersController final : public Component {
public:
    Ref<DriftController> driftController;
    float topSpeedAtStart = 0;     ///< The base, units/s. A car that the grid does not set up needs it given.
    float boostTopSpeed = 0;       ///< Added by pads and zones.
    float enemyBoostTopSpeed = 0;  ///< Added by the pace control.
    float boost = 0;

    void InitTopSpeedAtStart(float value);
    void ChangeEnemyTopSpeed(float value) { enemyBoostTopSpeed = value; }
    /// A boost for `boostTime` seconds, in place of any that runs.
    void ActivateBoostPickup(float topSpeedMultiplyer, float accelBoost, float boostTime);
    /// A boost zone's entry or exit.
    void ActivateBoostTrigger(float topSpeedMultiplyer, float accelBoost, bool isActivate);
    /// Eases `boostTopSpeed` to a value over `speedToChange` seconds.
    void TopSpeedChanger(float endValue, float speedToChange);

private:
    void OnLateFrame() override;
    Sequence TimedBoost(float topSpeedMultiplyer, float accelBoost, float boostTime);
    void EndBoost();

    SequenceHandle carBoost;
    Tween topSpeedDecreaseTween;
};

}  // namespace skidline
