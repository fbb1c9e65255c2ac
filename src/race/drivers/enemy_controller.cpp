/*
 * Runs a computer car's half of the race against the player. The race-start event calls
 * `Initialize`, which collects the car's components, works out its starting band and difficulty,
 * and starts `PaceLoop`. From then on `SetPace` measures the lead over the player every half
 * second, lets `DecidePace` judge it, and passes the answer on as a top-speed change and a
 * steering setup. `Initialize` has to come first, because `SetPace` uses the references and the
 * band that it fills in.
 */
#include "race/drivers/enemy_controller.h"

#include <algorithm>

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "race/boot/meta_controller.h"
#include "race/boot/scene_config.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/drivers/drivers_controller.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kPaceSeconds = 0.5f;
constexpr float kRelaxedDeadZone = 15;
constexpr float kSharpDeadZone = 5;
constexpr float kSharpRotVel = 0.8f;

// `carProcents` counts whole laps as well as the part of the current one, which is why it can
// serve as progress while `carDistance` starts again each lap.
Headway HeadwayOf(const CarInRaceController& car) {
    return {car.carDistance, car.RacingLine().Length(), car.carProcents};
}

}  // namespace

void EnemyController::OnEnable() {
    MetaController::OnStartRace.Subscribe(this, &EnemyController::Initialize);
}

void EnemyController::OnDisable() {
    MetaController::OnStartRace.Unsubscribe(this);
}

void EnemyController::Initialize() {
    carController = Object().Require<DriftController>();
    driverBoostersController = Object().Require<DriverBoostersController>();
    carInRace = Object().Require<CarInRaceController>();
    targetOffcetAtStart = carController->targetOffset;

    const Ref<DriversController> drivers = Find<DriversController>();
    playerPosition = drivers->playerPosition;
    currentLevelType = drivers->currentLevelType;
    sceneConfig = Find<SceneConfig>();

    // The cast comes before the division, as two integers would give 0 for any number below the
    // driver count. Car 3 of 10 gets 0.3, which `BandOf` puts in the second band.
    carStartPositionProcent = static_cast<float>(enemyIndnex) / static_cast<float>(drivers->amountOfDrivers);
    band = BandOf(carStartPositionProcent);
    currentDifficulty = DataController::instance->SetDifficulty();
    // For an unknown difficulty `pacing` keeps its defaults and the preset is not applied, so the
    // car races with the stats it already had.
    if (const std::optional<PaceDifficulty> known = PaceDifficultyOf(currentDifficulty)) {
        pacing = *known;
        EnemyStatsInit(pacing.topSpeedOffset, 0, 0, 0, 0);
    }
    // Read after `EnemyStatsInit`, so for a known difficulty these hold the preset's values and
    // not those the car was created with.
    rotationAtStart = carController->RotateConfig;
    rotVelAtStart = carController->RotVel;
    StartSequence(PaceLoop());
}

// The amounts are added to the preset, not to the car's present values, so repeated calls do not
// pile up. The two `AtStart` fields are rewritten too, since `SetPace` returns to them when the
// steering relaxes.
void EnemyController::EnemyStatsInit(float topSpeedCoef, float accelCoef, float rotateConfigCoef,
                                     float rotVelCoef, float angDragAirCoef) {
    const DriverStatsConfig& stats = currentLevelType->driversStatsPresset->driversStats;
    driverBoostersController->InitTopSpeedAtStart(stats.topSpeed + topSpeedCoef);
    DriftController& car = *carController;
    car.Accel = stats.accel + accelCoef;
    car.RotateConfig = car.RotateConfigAtStart = stats.rotation + rotateConfigCoef;
    car.RotVel = car.RotVelAtStart = stats.rotationVelostity + rotVelCoef;
    car.AngDragA = stats.angDragAir + angDragAirCoef;
}

Sequence EnemyController::PaceLoop() {
    while (true) {
        SetPace();
        co_await Seconds(kPaceSeconds);
    }
}

void EnemyController::SetPace() {
    if (!playerPosition)
        playerPosition = Find<DriversController>()->playerPosition;  // The player changed cars.
    // On an open line distances compare directly. On a circuit they restart every lap, so whole
    // laps have to be counted in.
    distanceBetween = sceneConfig->isLevelCircled
                          ? LeadOnCircuit(HeadwayOf(*carInRace), HeadwayOf(*playerPosition))
                          : carInRace->carDistance - playerPosition->carDistance;
    const PaceDecision decision = DecidePace({.lead = distanceBetween,
                                              .lap = carInRace->curLap,
                                              .lapFraction = carInRace->carProcents - carInRace->curLap,
                                              .gridShare = carStartPositionProcent},
                                             band, pacing);
    if (decision.pace) driverBoostersController->ChangeEnemyTopSpeed(*decision.pace);

    DriftController& car = *carController;
    // `Unchanged` matches neither branch, so the car keeps the handling it was last given, for
    // instance through the slowed end of a lap.
    if (decision.steering == PaceDecision::Steering::Relaxed) {
        car.targetOffset = kRelaxedDeadZone;
        car.RotateConfig = car.RotateConfigAtStart;
        car.RotVel = car.RotVelAtStart;
    } else if (decision.steering == PaceDecision::Steering::Sharp) {
        car.targetOffset = kSharpDeadZone;
        car.RotVel = kSharpRotVel;
    }
}

Sequence EnemyController::WatchPath() {
    while (true) {
        lastNextTarget = carInRace->nextTarget;
        co_await Seconds(kPaceSeconds);
    }
}

// Each frame blends from the speed reached so far, not from the one at the start, so the change
// runs ahead of a straight line. From 40 towards 60 over 1 s in frames of 0.25 s, the speeds are
// 40, 45, 52.5 and 58.125.
Sequence EnemyController::RampTopSpeed(float endValue, float lerpDuration) {
    for (float elapsed = 0; elapsed < lerpDuration;) {
        carController->topSpeed =
            Lerp(carController->topSpeed, endValue, std::clamp(elapsed / lerpDuration, 0.0f, 1.0f));
        elapsed += Time::Delta();  // This frame's, before the wait.
        co_await NextFrame();
    }
    changingSpeed = {};
}

}  // namespace skidline
