/*
 * Reads the tables that describe races, each building on the one before: presets, then level types
 * that name presets, then modes that name level types. The reader keeps presets and level types by
 * name in its own maps for these lookups, and the hub receives references or copies. Bonus levels
 * and championship rows share one check, which also needs the cars to have been read.
 */
#include "core/config/config_reader.h"
#include "engine/scene/scene_object.h"
#include "support/lists.h"
#include "support/record_json.h"

namespace skidline {
namespace {

// Follows the same index through championship, tournament and level, stopping at the first that is
// absent. With index 1, the list needs a second championship, that one a second tournament, and
// that one a second level.
bool HasFixedLevel(const ChampionshipDatabase& database) {
    const auto* championship = ItemAt(database.championatsList, kFixedChampionshipIndex);
    const auto* tournament =
        championship ? ItemAt(championship->tournamentsList, kFixedChampionshipIndex) : nullptr;
    return tournament && ItemAt(tournament->levelsInTournament, kFixedChampionshipIndex);
}

}  // namespace

void ConfigReader::ReadDriverPresets() {
    const JsonAsset table = Table("driver_presets", {"driversConfig", "presets"});
    for (const std::string& name : table["presets"].Keys()) {
        // Each preset gets a child object of its own under the hub, so the component outlives this
        // reader; the map holds only a reference to it.
        auto& preset = hub.Object().AddChild(name + " preset").Add<DriversСonfigObject>();
        preset.driversStats = FromAsset<DriverStatsConfig>(table["presets"][name]);
        presets[name] = preset;
    }
    hub.driversConfig = PresetNamed(table["driversConfig"]);
}

// Level types that name the same preset share one component, since a reference is returned and not
// a copy.
DriversСonfigObject& ConfigReader::PresetNamed(const JsonAsset& name) const {
    const auto preset = presets.find(name.As<std::string>());
    if (preset == presets.end()) FailUnknown(name, "driver preset");
    return *preset->second;
}

void ConfigReader::ReadLevelTypes() {
    const JsonAsset table = Table("level_types", {"defaultLevelTypes", "levelTypes"});
    UniqueKeys names;
    for (const JsonAsset& entry : table["levelTypes"].Items()) {
        entry.AllowOnly(
            {"levelTypeName", "driversStatsPresset", "playerStatsPresset", "carsDatabase", "playerCar"});
        LevelTypeConfig type{.levelTypeName = names.Add(entry["levelTypeName"]),
                             .driversStatsPresset = PresetNamed(entry["driversStatsPresset"]),
                             .playerStatsPresset = PresetNamed(entry["playerStatsPresset"])};
        if (entry.Has("playerCar")) type.playerCar = CarNamed(entry["playerCar"]);
        if (entry.Has("carsDatabase")) {
            // The list is held by shared pointer, so the copies of this level type that go to the
            // hub and to the modes all use one car list. Without the key the pointer stays null.
            type.carsDatabase = std::make_shared<CarsDatabase>();
            for (const JsonAsset& car : AtLeastOne(entry["carsDatabase"]))
                type.carsDatabase->carsConfigs.emplace_back(CarNamed(car));
        }
        levelTypes[type.levelTypeName] = type;
    }
    // Has to follow the loop, because the names are looked up in the map that it fills.
    hub.defaultLevelTypes = LevelTypesNamed(table["defaultLevelTypes"]);
}

// Returns copies in the order of the names. An empty list fails, so a caller gets at least one
// type.
std::vector<LevelTypeConfig> ConfigReader::LevelTypesNamed(const JsonAsset& names) const {
    std::vector<LevelTypeConfig> types;
    for (const JsonAsset& name : AtLeastOne(names)) {
        const auto type = levelTypes.find(name.As<std::string>());
        if (type == levelTypes.end()) FailUnknown(name, "level type");
        types.push_back(type->second);
    }
    return types;
}

void ConfigReader::ReadGameModes() {
    UniqueKeys names;
    for (const JsonAsset& entry : AtLeastOne(Table("game_modes", {"gameModes"})["gameModes"])) {
        names.Add(entry["gameModeName"]);
        hub.gameModes.push_back(ReadGameMode(entry));
    }
}

GameModeDatabes ConfigReader::ReadGameMode(const JsonAsset& entry) const {
    entry.AllowOnly({"gameModeName", "gameModeDefaultLevelConfig", "levelTypes", "levels"});
    GameModeDatabes mode;
    mode.gameModeName = entry["gameModeName"].As<std::string>();
    mode.gameModeDefaultLevelConfig = entry["gameModeDefaultLevelConfig"].As<std::string>();
    mode.levelTypes = LevelTypesNamed(entry["levelTypes"]);

    // Searches this mode's types rather than the whole table: a type that exists but is not listed
    // in the entry's `levelTypes` is refused. `mode.levelTypes` must be filled before the check is
    // used.
    const auto isOwnType = [&](const std::string& name) {
        return FindBy(mode.levelTypes, &LevelTypeConfig::levelTypeName, name) != nullptr;
    };
    CheckName(entry, "gameModeDefaultLevelConfig", "level type of this mode", isOwnType);
    std::vector<std::any> rows;
    for (const JsonAsset& level : AtLeastOne(entry["levels"])) {
        rows.emplace_back(FromAsset<LevelInGamemode>(level));
        CheckScene(level["sceneName"]);
        CheckName(level, "levelTypeName", "level type of this mode", isOwnType);
        CheckName(level, "gameModeLevelConfig", "mode set-up", sources.hasModeSetUp);
    }
    // Replaces the mode's levels in table order, which is the order in which they are raced.
    mode.ApplyRows(rows);
    return mode;
}

void ConfigReader::ReadLevels() {
    for (const JsonAsset& row : AtLeastOne(Table("levels", {"level"})["level"])) {
        // The reference is good only until the next `emplace_back`, which may move the rows, so it
        // is used within this pass alone. A row without `amountOfLaps` gets the default of 1 and
        // passes.
        const Level& level = hub.levelsDatabase.level.emplace_back(FromAsset<Level>(row));
        if (level.amountOfLaps < 1) row["amountOfLaps"].Fail("expected at least 1");
    }
    for (const JsonAsset& row :
         AtLeastOne(Table("bonus_levels", {"bonusLevelsDatabase"})["bonusLevelsDatabase"])) {
        CheckTournamentLevel(row);
        hub.bonusLevelsDatabase.push_back(FromAsset<LevelInTournamentConfig>(row));
    }
}

// Accepts any level type in the table, unlike a mode's levels, which are held to the mode's own
// types. `ReadEnum` serves only as a range check here.
void ConfigReader::CheckTournamentLevel(const JsonAsset& row) const {
    CheckScene(row["sceneTechName"]);
    if (row.Has("bonusLevelDifficulty")) ReadEnum(row["bonusLevelDifficulty"], Difficulty::VERY_HARD);
    CheckName(row, "levelTypeName", "level type",
              [this](const auto& name) { return levelTypes.contains(name); });
    CheckName(row, "carTemplateName", "garage car",
              [this](const auto& id) { return hub.carsDatabase.Find(id); });
}

void ConfigReader::ReadChampionships() {
    ChampionshipDatabase& database = hub.championatDatabase;
    database.testDataJSON = Text("championships");
    const JsonAsset rows = database.testDataJSON.Parse()["championshipsJSON"];
    // Rows are checked in their JSON form, before the grouping, so that a failure can point at the
    // row. The grouped lists no longer carry that position.
    for (const JsonAsset& row : rows.Items()) CheckTournamentLevel(row);
    database.ReadDataFromJson();
    if (!HasFixedLevel(database))
        rows.Fail("championship 1 needs a second tournament with at least two levels");
}

}  // namespace skidline
