#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/car_config.h"
#include "core/config/csv_config_base.h"
#include "core/config/driver_stats_config.h"

namespace skidline {

/// Who races in a level and how their cars handle.
struct LevelTypeConfig {
    std::string levelTypeName;
    Ref<DriversСonfigObject> driversStatsPresset;  ///< The opponents'.
    Ref<DriversСonfigObject> playerStatsPresset;
    std::shared_ptr<CarsDatabase> carsDatabase;  ///< The opponents' cars; null for the game's own list.
    Ref<CarConfig> playerCar;                    ///< Forced on the player; null for the chosen car.
};

class LevelTypesDatabase : public Component {
public:
    std::vector<LevelTypeConfig> levelTypes;
};

struct LevelInGamemode {
    std::string sceneName;
    std::string levelTypeName;        ///< Empty for the mode's default.
    std::string gameModeLevelConfig;  ///< The set-up in the track that the race runs; empty for none.
    int driversAmoutnt = 0;           ///< Cars; 0 or less for the race's default.

    void Describe(RecordFields& field);
};

/// A game mode: its levels in the order in which they are raced, and the level types that they name.
class GameModeDatabes : public CsvConfigBase {
public:
    std::string gameModeName;
    std::string gameModeDefaultLevelConfig;  ///< The level type of a level that names none.
    std::vector<LevelInGamemode> levels;
    std::vector<LevelTypeConfig> levelTypes;

    const std::type_info& RowType() const override;
    void ApplyRows(const std::vector<std::any>& rows) override;
};

}  // namespace skidline
