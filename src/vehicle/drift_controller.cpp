/*
 * Runs a car's fixed step by calling the stages of DriftModel in order, for the player's car and
 * the automatic ones alike. Input comes through the Change methods, from the keyboard axes or from
 * SteerAtTarget. For the player's car, the road angle given to CorrectingRotation also sets the
 * yaw rate and decides whether recovery takes over.
 */
#include "vehicle/drift_controller.h"

#include "engine/input/input.h"
#include "support/layers.h"

namespace skidline {
namespace {

// The steering assist
constexpr float minAssistAngle = 50, maxAngle = 100;
constexpr float minMul = 0.8f, maxMul = 1.2f;
constexpr float speedMin = 2;

/// Facing further than this from the road, the player's car turns back by itself.
constexpr float kRecoveryAngle = 90;

}  // namespace

void DriftController::OnStart() {
    InitCarStats();
    MeasureBody();
}

void DriftController::InitCarStats() {
    targetOffsetAtStart = targetOffset;
    RotVelAtStart = RotVel;
    Rotate = RotateConfigAtStart = RotateConfig;
}

void DriftController::OnFixedStep() {
    // The two high-angle factors come from the UpdateRecovery call that ended the step before.
    BeginStep(Boost, highAngleGrip, highAngleRotVel);
    SenseGround(distToGroundMore, MaskOf(Layers::kGround), AngDragG, AngDragA);
    UpdateSlip();
    ReadInput();
    ApplyThrottle();
    RotateGradRelative(inTurn);
    ApplyGrip(topSpeed);
    if (IsPlayer()) UpdateRecovery();
}

void DriftController::ReadInput() {
    if (!isRaceStarted) {
        inThrottle = 0;
    } else if (IsPlayer()) {
        if (inEditor) {
            inThrottle = Input::Current().RawAxis(Axis::Vertical);
            inTurn = Input::Current().RawAxis(Axis::Horizontal);
        }
        if (playerAI) SteerAtTarget(targetOffset);
        // Once the race is on, an offset set by the changer serves a player's car for one step at
        // most; other cars keep it.
        targetOffset = targetOffsetAtStart;
    } else if (carFaction == Faction::Enemy || carFaction == Faction::Neutral) {
        inThrottle = 1;
        SteerAtTarget(targetOffset);
    }
}

void DriftController::UpdateRecovery() {
    const bool recovering = std::abs(angleG) > kRecoveryAngle;
    // At 120 degrees, grip and the share of velocity that turns are halved, and a RotateConfig of
    // 50 gives a yaw rate of 100.
    highAngleGrip = highAngleRotVel = recovering ? 0.5f : 1;
    highAngleTurn = recovering ? std::copysign(1.0f, angleG) : 0;
    Rotate = RotateConfig * (recovering ? 2 : steerMultiplier);
}

void DriftController::CorrectingRotation(float angle) {
    steerMultiplier = GetSteerMultiplier(angle, inTurn, pvel.z);
    angleG = angle;
}

float DriftController::GetSteerMultiplier(float angle, float steerInput, float speed) {
    if (std::abs(steerInput) < 0.01f || speed < speedMin) return 1;
    const bool towardRoad = (steerInput >= 0) == (angle >= 0);
    // At 75 degrees, halfway from 50 to 100, steering toward the road gives 1.1 and steering away
    // gives 0.9.
    return Lerp(1.0f, towardRoad ? maxMul : minMul, InverseLerp(minAssistAngle, maxAngle, std::abs(angle)));
}

void DriftController::ActivateRotVelChanger(bool isActive, float newRotVel) {
    RotVel = isActive ? newRotVel : RotVelAtStart;
}

void DriftController::ActivateRotateConfigChanger(bool isActive, float newRotateConfig) {
    // Rotate is set too, because UpdateRecovery, which derives it from RotateConfig, runs only for
    // the player.
    Rotate = RotateConfig = isActive ? newRotateConfig : RotateConfigAtStart;
}

void DriftController::ActivateTargetOffsetChanger(bool isActive, float newTargetOffset) {
    targetOffset = isActive ? newTargetOffset : targetOffsetAtStart;
}

}  // namespace skidline
