/*
 * Runs the table readers in one fixed order, then puts the league in the current world, where
 * `LeagueTable` finds it.
 */
#include "core/config/config_loader.h"

#include "core/config/config_reader.h"
#include "engine/scene/world.h"

namespace skidline {

void LoadConfiguration(DataController& hub, const ConfigSources& sources) {
    ConfigReader reader(hub, sources);
    // Cars come first: the upgrade check needs their `maxCarRang`, and level types, bonus levels,
    // championships and the league look cars up.
    reader.ReadCars();
    reader.ReadCarParts();
    reader.ReadPrices();
    reader.ReadAchievements();
    reader.ReadDriverPresets();
    reader.ReadLevelTypes();
    reader.ReadGameModes();
    reader.ReadLevels();
    reader.ReadChampionships();
    World::Current().Local<CupsConfig>() = reader.ReadLeague();
}

const CupsConfig& LeagueTable() {
    return World::Current().Local<CupsConfig>();
}

}  // namespace skidline
