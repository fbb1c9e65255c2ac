/*
 * Keeps a car's base speed, boost and pace control as separate summands and writes their sum to
 * the `DriftController` in each late frame, replacing whatever top speed was set there before.
 * Pickups and zones share `boostTopSpeed` and one tween, so starting either kind of boost stops
 * what is still changing that field.
 */
#include "race/drivers/driver_boosters_controller.h"

#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kZoneRiseSeconds = 1;
constexpr float kFadeSeconds = 2;

}  // namespace

void DriverBoostersController::InitTopSpeedAtStart(float value) {
    topSpeedAtStart = value;
    driftController->ChangeTopSpeed(value);
}

void DriverBoostersController::OnLateFrame() {
    driftController->ChangeTopSpeed(topSpeedAtStart + boostTopSpeed + enemyBoostTopSpeed);
}

void DriverBoostersController::ActivateBoostPickup(float topSpeedMultiplyer, float accelBoost,
                                                   float boostTime) {
    // Otherwise the earlier pickup's timer would run out during the new boost and end it.
    carBoost.Stop();
    carBoost = StartSequence(TimedBoost(topSpeedMultiplyer, accelBoost, boostTime));
}

Sequence DriverBoostersController::TimedBoost(float topSpeedMultiplyer, float accelBoost, float boostTime) {
    topSpeedDecreaseTween.Kill();
    // The gain is stored, not the total: a base of 100 and a multiplier of 1.2 add 20.
    boostTopSpeed = topSpeedAtStart * topSpeedMultiplyer - topSpeedAtStart;
    driftController->Boost = accelBoost;
    co_await Seconds(boostTime);
    EndBoost();
}

void DriverBoostersController::ActivateBoostTrigger(float topSpeedMultiplyer, float accelBoost,
                                                    bool isActivate) {
    driftController->Boost = accelBoost;
    if (isActivate) {
        carBoost.Stop();
        TopSpeedChanger(topSpeedAtStart * topSpeedMultiplyer - topSpeedAtStart, kZoneRiseSeconds);
    } else if (!carBoost) {
        // Reached only when no pickup is being timed, since a running pickup ends its own boost.
        EndBoost();
    }
}

void DriverBoostersController::EndBoost() {
    driftController->Boost = 1;
    TopSpeedChanger(0, kFadeSeconds);
}

void DriverBoostersController::TopSpeedChanger(float endValue, float speedToChange) {
    topSpeedDecreaseTween.Kill();
    topSpeedDecreaseTween = TweenField(*this, boostTopSpeed, endValue, speedToChange);
}

}  // namespace skidline
