#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class CarConfig;
class CarInRaceController;
class DataController;
class DriftController;
class SceneConfig;
class Spline;
struct CarsDatabase;
struct DriverStatsConfig;
struct LevelTypeConfig;

/// One car of the race.
struct DriverInRace {
    Ref<DriftController> car;
    Ref<CarConfig> carConfig;  ///< Never set.
    Ref<CarInRaceController> carInRaceController;
    Vec3 startPosition;
    Quat startPositionRotation;
};

/// Names for opponents. The race shows none.
struct DriversDatabase {
    std::vector<std::string> driversNames;
};

struct GridSlot {
    int pivot = 0;
    int slot = 0;  ///< 0 is the pivot itself.
    int aiPath = 0;
    bool operator==(const GridSlot&) const = default;
};

/// The grid in order of creation: pivot by pivot, then a last, shorter row. The player takes the final slot.
std::vector<GridSlot> LayOutGrid(int drivers, int pivots, int aiPaths);

/// Builds the starting grid and keeps the standings.
class DriversController : public Component {
public:
    Template carDirectionShower;  ///< The marker on the player's car.
    int positionBetween = 5;      ///< Not read.

    std::vector<DriverInRace> drivers;  ///< The leader first, once they have been ranked.
    Ref<CarInRaceController> playerPosition;
    Ref<DriftController> playerCar;
    int amountOfDrivers = 10;  ///< The player included.
    const LevelTypeConfig* currentLevelType = nullptr;
    bool initialized = false;

    /// Creates the cars of the current level.
    bool Initialize();
    void CreateDrivers();
    void InitiDriver(int spawnPointIndex, int driverInSpawnPointIndex, int aiPathIndex);
    DriverInRace& SetupDriverconfig(DriverInRace& driver, DriverStatsConfig driverStats);
    /// Starts ranking the cars, ten times a second.
    void StartCheckingPlayerPosition();
    /// Puts the player's current car on the grid in place of the one being driven; the argument is not read.
    void ChangePlayerCar(const std::string& carIndex);

private:
    SceneObject& Spawn(DriverInRace& driver, const CarConfig& model, Spline& racingLine);
    void SpawnPlayer(DriverInRace& driver, const CarConfig& model, float massFactor);
    void SpawnOpponent(DriverInRace& driver, int number, int aiPathIndex);
    Sequence CheckPlayerPosition();
    void Rank();

    Ref<DataController> gameData;
    Ref<SceneConfig> sceneConfig;
    const CarsDatabase* _carsDatabase = nullptr;  ///< The opponents' cars are drawn from it.
    std::vector<Ref<SceneObject>> _spawnPivots;
    int playerStartPosition = 1;  ///< The creation number of the player's car.
    Ref<CarConfig> playerCarConfig;
};

}  // namespace skidline
