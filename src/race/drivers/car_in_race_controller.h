#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "vehicle/faction.h"

namespace skidline {

class Collider;
class DriftController;
class ParticleSystem;
class RaceController;
class Spline;
class SplineProjector;

/// Tracks one racing car: its steering targets, laps and progress, and its respawns when it is stuck, wrecked
/// or far down the wrong way.
class CarInRaceController final : public Component {
public:
    std::vector<Ref<Collider>> carPusherCollider;  ///< Each on an object of its own, as layers go by object.
    Ref<SplineProjector> carProjectorPosition;     ///< Onto the position spline.
    Ref<SplineProjector> carProjectorAI;           ///< Onto the racing line.
    std::vector<Ref<ParticleSystem>> explosionParticles;
    Ref<SceneObject> spawnPivot;
    bool autoreset = true;  ///< Respawn when stuck.

    Faction carFaction = Faction::Player;
    int carPosition = 0;               ///< Place in the standings, from 1.
    int curLap = 0;                    ///< 0 on a circuit's grid; above the race's laps once finished.
    double carProcents = 0;            ///< `curLap` plus the fraction of the lap; never decreases.
    float carDistance = 0;             ///< Along the racing line, from its start.
    int nextTarget = 0;                ///< The point of the racing line that it steers at.
    std::optional<double> finishTime;  ///< The game time at which it finished.
    bool raceStarted = false;
    bool wrogWay = false;  ///< The last position node passed was not the expected one.
    bool inReset = false;  ///< A respawn is requested or running.
    bool carCrashed = false;

    void InitialiseCar(Spline& thisAiPath, Spline& thisCarPositionSpline, bool isCirleLevelRemote);
    void StartRace();
    const Spline& RacingLine() const;
    /// Asks for a respawn at the last position node passed in order.
    void ResetCar();
    int RespawnNode() const { return lastPositionNode; }
    /// Wrecks the car, which respawns a second later.
    void CrashCar();
    void ChangeCarCollidersLayers(int allCollidersIndex, int carPusherColliderIndex);

    void OnNodeCrosedAI(std::span<const int> passed);
    void OnNodeCrosedDriverPosition(std::span<const int> passed);
    /// For a lap count that changes after the start; a car that now has laps left is racing again.
    void SetLaps(int laps);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

    void CountLap();
    void UpdateProgress();
    void StepRespawn();
    Sequence Respawn();
    Sequence WatchForStuck();
    Sequence Crash();

    Ref<DriftController> car;
    Ref<RaceController> raceController;
    Ref<Spline> aiPath, carPositionSpline;
    int lapsAmount = 0;
    int lastTarget = 0;
    int lastPositionNode = 0, nextPositionNode = 0;
    bool initialized = false;
    bool isCirleLevel = true;
    double procentSaver = 0;  ///< The highest progress so far.
    float timerToReset = 0;   ///< Seconds spent behind it.
    bool carReseted = false;  ///< Respawned since it fell behind it.
    SequenceHandle resetingCoorutine;
};

}  // namespace skidline
