/*
 * Builds the field of cars on the grid and then ranks it about ten times a second. `Initialize`
 * gathers the level's settings, lays the grid out as plain indices and spawns one car for each
 * slot, the player's last. Each car gets its tracker and racing line first, then its faction,
 * controller and stats. `drivers` begins in grid order, but `Rank` keeps sorting it, so an index
 * into it does not identify a car for long.
 */
#include "race/drivers/drivers_controller.h"

#include <tuple>

#include "core/data_controller.h"
#include "engine/physics/impact_effects.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "race/boot/scene_config.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/drivers/enemy_controller.h"
#include "race/drivers/move_by_spline.h"
#include "vehicle/camera/player_camera_switcher.h"
#include "vehicle/car_customization.h"
#include "vehicle/car_pusher.h"
#include "vehicle/center_of_mass_controller.h"
#include "vehicle/drift_controller.h"
#include "vehicle/player_controller.h"

namespace skidline {
namespace {

constexpr int kDefaultDrivers = 8;
constexpr float kRankingSeconds = 0.1f;
constexpr float kPlayerDeadZone = 70;
/// The player's car is heavier, so that it barges through the field.
constexpr float kPlayerMassFactor = 4, kSwappedCarMassFactor = 3;

const CarConfig& CarWithId(const CarsDatabase& cars, const std::string& id) {
    const CarConfig* car = cars.Find(id);
    if (!car) throw std::runtime_error("The race's car list lacks the car \"" + id + "\"");
    return *car;
}

/// Greater is further ahead. Progress freezes a random step short of the line, so it cannot order those who
/// have finished: the time at which they did so does.
auto Standing(const DriverInRace& driver) {
    const CarInRaceController& tracker = *driver.carInRaceController;
    // Tuples compare from the left, so a finished car beats one still racing. Finish times are
    // negated to put the earlier one ahead: 90 s gives -90, which is greater than the -95 of a car
    // five seconds later. Lap counts never meet times, because the first element already differs.
    return std::tuple(tracker.finishTime.has_value(),
                      tracker.finishTime ? -*tracker.finishTime : tracker.curLap, tracker.carProcents);
}

}  // namespace

// Fills whole rows first, column by column, then spreads the remainder over the first pivots.
// Eight drivers on three pivots give two full rows, which is six cars, and one more car each in
// slot 2 of pivots 0 and 1. With fewer drivers than pivots, the first pivots get one car each.
std::vector<GridSlot> LayOutGrid(int drivers, int pivots, int aiPaths) {
    if (pivots < 1) throw std::runtime_error("The track has no grid pivot");
    std::vector<GridSlot> grid;
    int aiPath = 0;
    const auto add = [&](int pivot, int slot) {
        if (pivot < aiPaths) aiPath = pivot;
        grid.push_back({pivot, slot, aiPath});
    };

    const int fullRows = drivers / pivots;
    for (int pivot = 0; pivot < pivots; ++pivot) {
        for (int slot = 0; slot < fullRows; ++slot) add(pivot, slot);
    }
    for (int pivot = 0; pivot < drivers % pivots; ++pivot) add(pivot, fullRows);
    return grid;
}

bool DriversController::Initialize() {
    gameData = DataController::instance;
    sceneConfig = Find<SceneConfig>();
    _spawnPivots = sceneConfig->spawnPivots;

    const LevelInGamemode& level = gameData->GetCurrentGameModeLevelConfig();
    currentLevelType = &gameData->GetLevelTypeConfig(level.levelTypeName);
    // A count of zero or less in the level means the default.
    amountOfDrivers = level.driversAmoutnt > 0 ? level.driversAmoutnt : kDefaultDrivers;
    // A car given by the level type takes precedence over the one the player has chosen.
    playerCarConfig = currentLevelType->playerCar;
    if (!playerCarConfig) playerCarConfig = gameData->carsDatabase.Find(gameData->GetCurrentCar()->id);
    _carsDatabase =
        currentLevelType->carsDatabase ? currentLevelType->carsDatabase.get() : &gameData->carsDatabase;

    // Gives the player the last grid slot laid out. It has to be set before `CreateDrivers`, which
    // compares each driver's number with it.
    playerStartPosition = amountOfDrivers;
    CreateDrivers();
    initialized = true;
    return true;
}

void DriversController::CreateDrivers() {
    const int pivots = static_cast<int>(_spawnPivots.size()),
              aiPaths = static_cast<int>(sceneConfig->aiPaths.size());
    for (const GridSlot& place : LayOutGrid(amountOfDrivers, pivots, aiPaths))
        InitiDriver(place.pivot, place.slot, place.aiPath);
    StartCheckingPlayerPosition();
}

void DriversController::InitiDriver(int spawnPointIndex, int driverInSpawnPointIndex, int aiPathIndex) {
    const SceneObject& pivot = *_spawnPivots.at(spawnPointIndex);
    const Vec3 spacing{sceneConfig->positionBetweenX, sceneConfig->positionBetweenY,
                       sceneConfig->positionBetweenZ};
    // Slot 0 stands on the pivot itself; with the default spacing of 10 along z, slot 2 stands 20
    // behind it.
    const Vec3 setback = spacing * static_cast<float>(driverInSpawnPointIndex);
    // Counts from 1 and relies on each driver being appended at the end of this method.
    const int number = static_cast<int>(drivers.size()) + 1;

    // The local position serves as a world position, which holds because `SceneConfig` requires
    // pivots without a moved or turned parent.
    DriverInRace driver{.startPosition = pivot.LocalPosition() - setback,
                        .startPositionRotation = pivot.Rotation()};
    if (number == playerStartPosition) {
        driver.startPosition.y = pivot.Position().y - setback.y;
        driver.startPositionRotation = pivot.LocalRotation();
        SpawnPlayer(driver, *playerCarConfig, kPlayerMassFactor);

        SceneObject& car = driver.car->Object();
        Instantiate(carDirectionShower, car.Position(), Quat(), &car);
        car.Add<MoveBySpline>().Init(sceneConfig->carsPositionSpline, *playerPosition->carProjectorPosition);
    } else {
        SpawnOpponent(driver, number, aiPathIndex);
    }
    drivers.push_back(driver);
}

SceneObject& DriversController::Spawn(DriverInRace& driver, const CarConfig& model, Spline& racingLine) {
    SceneObject& car =
        Instantiate(model.Object().Origin(), driver.startPosition, driver.startPositionRotation);
    driver.car = car.Require<DriftController>();
    driver.carInRaceController = car.Require<CarInRaceController>();
    driver.carInRaceController->InitialiseCar(racingLine, *sceneConfig->carsPositionSpline,
                                              sceneConfig->isLevelCircled);
    return car;
}

void DriversController::SpawnPlayer(DriverInRace& driver, const CarConfig& model, float massFactor) {
    SceneObject& car = Spawn(driver, model, *sceneConfig->playerAIPath);
    playerCar = driver.car;
    playerPosition = driver.carInRaceController;
    playerCar->carFaction = Faction::Player;
    playerCar->targetOffset = playerCar->targetOffsetAtStart = kPlayerDeadZone;
    car.Add<PlayerController>();
    // Runs at each spawn of the player, so after a change of car the camera is initialized again,
    // with `playerCar` already pointing at the new one.
    if (auto* camera = Find<PlayerCameraSwitcher>()) camera->Initialize();

    car.Require<ImpactEffects>().priority = 1;
    car.Require<CarCustomization>().Initialize(Faction::Player);
    // The joints and the body multiply what the fresh instance came with, so this must run once
    // for each car; a second pass would turn a factor of 4 into 16.
    for (ConfigurableJoint* joint : car.GetAllInChildren<ConfigurableJoint>())
        joint->connectedMassScale *= massFactor;
    car.Require<RigidBody>().mass *= massFactor;
    SetupDriverconfig(driver, currentLevelType->playerStatsPresset->driversStats);
}

void DriversController::SpawnOpponent(DriverInRace& driver, int number, int aiPathIndex) {
    const CarConfig& model = CarWithId(*_carsDatabase, Random().Pick(_carsDatabase->carsConfigs)->id);
    SceneObject& car = Spawn(driver, model, *sceneConfig->aiPaths.at(aiPathIndex));
    // A tracker's faction starts as `Player`, so it has to be set here, whereas `SpawnPlayer`
    // leaves it alone.
    driver.car->carFaction = driver.carInRaceController->carFaction = Faction::Enemy;
    car.Add<EnemyController>().SetupEnemy(number);
    car.Require<CarCustomization>().Initialize(Faction::Enemy);
    SetupDriverconfig(driver, currentLevelType->driversStatsPresset->driversStats);
}

DriverInRace& DriversController::SetupDriverconfig(DriverInRace& driver, DriverStatsConfig driverStats) {
    DriftController& drive = *driver.car;
    SceneObject& car = drive.Object();
    // The boosters rewrite the top speed in each late frame, so the base goes to them; setting it
    // only on the `DriftController` would not last.
    car.Require<DriverBoostersController>().InitTopSpeedAtStart(driverStats.topSpeed);
    drive.Accel = driverStats.accel;
    drive.RotateConfig = driverStats.rotation;
    drive.RotVel = driverStats.rotationVelostity;
    drive.AngDragA = driverStats.angDragAir;
    drive.AngDragG = driverStats.angDragGround;

    car.Add<CarPusher>();
    auto& firstPusher = car.Require<CarPusher>();
    firstPusher.pushYForce = driverStats.pushYForce;
    firstPusher.pushZForce = driverStats.pushZForce;
    car.Require<CenterOfMassController>().localGravity = driverStats.carGravity;
    drive.InitCarStats();
    return driver;
}

// Ignores its argument and reads the current car from `gameData`. The new car starts at the
// driver's stored grid pose with a new tracker, so laps and progress begin again.
void DriversController::ChangePlayerCar(const std::string&) {
    // Looked up before the loop, so that a car missing from the list throws while the old one
    // still stands.
    const CarConfig& model = CarWithId(*_carsDatabase, gameData->GetCurrentCar()->id);
    for (DriverInRace& driver : drivers) {
        // The player is recognised by its component, because ranking changes the order of the
        // list.
        if (!driver.car->Object().Get<PlayerController>()) continue;
        Destroy(driver.car->Object());
        SpawnPlayer(driver, model, kSwappedCarMassFactor);
    }
}

void DriversController::StartCheckingPlayerPosition() {
    StartSequence(CheckPlayerPosition());
}

Sequence DriversController::CheckPlayerPosition() {
    while (true) {
        // Waiting comes first, so `carPosition` stays 0 until the first ranking.
        co_await Seconds(kRankingSeconds);
        Rank();
    }
}

void DriversController::Rank() {
    // Sorting puts the car furthest ahead last; the reversal brings it to the front, where it gets
    // place 1.
    std::ranges::stable_sort(drivers, {}, Standing);
    std::ranges::reverse(drivers);
    int place = 0;
    for (const DriverInRace& driver : drivers) driver.carInRaceController->carPosition = ++place;
}

}  // namespace skidline
