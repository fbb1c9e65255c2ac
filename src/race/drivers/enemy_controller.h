#pragma once

#include "engine/scene/component.h"
#include "race/drivers/pace_rules.h"

namespace skidline {

class CarInRaceController;
class DriftController;
class DriverBoostersController;
class SceneConfig;
struct LevelTypeConfig;

/// Keeps a computer car's race with the player close, by setting its pace twice a second.
class EnemyController final : public Component {
public:
    int enemyIndnex = 0;  ///< Its creation number on the grid, from 1.
    float decreasingSpeed = 3, increasingSpeed = 0.5f, minSpeed = 20, maxSpeed = 60;  ///< Not read.

    // Noted at the start
    Difficulty currentDifficulty{};
    float rotationAtStart = 0, rotVelAtStart = 0, targetOffcetAtStart = 0;

    double distanceBetween = 0;    ///< Its last lead over the player.
    int lastNextTarget = 0;        ///< Kept by `WatchPath`.
    SequenceHandle changingSpeed;  ///< For whoever starts `RampTopSpeed`.

    void SetupEnemy(int enemyStartPosition) { enemyIndnex = enemyStartPosition; }
    /// Runs at the start of the race.
    void Initialize();
    /// Applies the opponents' preset again, with these amounts added.
    void EnemyStatsInit(float topSpeedCoef, float accelCoef, float rotateConfigCoef, float rotVelCoef,
                        float angDragAirCoef);

    // The race starts neither of these.
    Sequence WatchPath();
    Sequence RampTopSpeed(float endValue, float lerpDuration);

private:
    void OnEnable() override;
    void OnDisable() override;
    Sequence PaceLoop();
    void SetPace();

    Ref<DriftController> carController;
    Ref<DriverBoostersController> driverBoostersController;
    Ref<CarInRaceController> carInRace, playerPosition;
    Ref<SceneConfig> sceneConfig;
    const LevelTypeConfig* currentLevelType = nullptr;
    float carStartPositionProcent = 0;
    StartingBand band;
    PaceDifficulty pacing;
};

}  // namespace skidline
