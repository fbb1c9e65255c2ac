#pragma once

#include "vehicle/drift_model.h"
#include "vehicle/faction.h"

namespace skidline {

/// Drives a car: every car of a race has one. More tunables, the input and the state are in `DriftModel`.
class DriftController final : public DriftModel {
public:
    float topSpeed = 40;            ///< Limit on the forward and backward speed, units/s.
    float RotateConfig = 50;        ///< Yaw rate, degrees/s.
    float targetOffset = 20;        ///< Dead zone of automatic steering, degrees.
    float AngDragG = 3;             ///< Angular damping on the ground,
    float AngDragA = 0.1f;          ///< and in the air.
    float distToGroundMore = 0.6f;  ///< How far the ground ray reaches beyond half the car's height.
    Faction carFaction = Faction::Player;
    bool playerAI = false;       ///< A player's car also steers itself at `Target`.
    bool inEditor = false;       ///< A player's car reads the keyboard axes.
    bool isRaceStarted = false;  ///< Input counts only while this is set.

    // What the changers go back to
    float RotateConfigAtStart = 0;
    float RotVelAtStart = 0.8f;
    float targetOffsetAtStart = 0;

    // Kept for others
    Ref<SceneObject> lastTrigger;  ///< The racing-line node passed last.
    float directionTouch = 0;

    /// Takes the present stats as those to go back to.
    void InitCarStats();
    void StartRace(bool isStarted) { isRaceStarted = isStarted; }
    float TopSpeed() const { return topSpeed; }
    void ChangeTopSpeed(float value) { topSpeed = value; }

    void ChangeGass(int gass) { inThrottle = static_cast<float>(gass); }
    /// Overridden while the car is turning back to face the road.
    void ChangeTurn(float dir) { inTurn = highAngleTurn != 0 ? highAngleTurn : dir; }
    void ChangeTurn(int dir) { inTurn = static_cast<float>(dir); }
    /// Gives the angle from the heading to the road ahead, positive to the right. A player's car does not
    /// turn until this has been called.
    void CorrectingRotation(float angle);

    void ActivateRotVelChanger(bool isActive, float newRotVel);
    void ActivateRotateConfigChanger(bool isActive, float newRotateConfig);
    void ActivateTargetOffsetChanger(bool isActive, float newTargetOffset);

    /// Strengthens steering toward the road and weakens steering away from it.
    static float GetSteerMultiplier(float angle, float steerInput, float speed);

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override { DrawVelocity(); }
    bool IsPlayer() const override { return carFaction == Faction::Player; }

    void ReadInput();
    void UpdateRecovery();

    float angleG = 0;
    float steerMultiplier = 0;
    float highAngleGrip = 1, highAngleRotVel = 1, highAngleTurn = 0;
};

}  // namespace skidline
