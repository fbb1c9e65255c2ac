#pragma once

#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>

#include "core/config/config_loader.h"
#include "core/data_controller.h"
#include "engine/base/json_asset.h"

namespace skidline {

/// A table's value that must be one of the enumeration's members, from the first to `last`.
template <class Enum>
Enum ReadEnum(const JsonAsset& json, Enum last) {
    const int value = json.As<int>();
    if (value < 0 || value > static_cast<int>(last))
        json.Fail(fmt::format("expected 0 to {}", static_cast<int>(last)));
    return static_cast<Enum>(value);
}

/// One run of `LoadConfiguration`. A table may name only what the steps before it have read.
class ConfigReader {
public:
    ConfigReader(DataController& target, const ConfigSources& named) : hub(target), sources(named) {}

    // config_reader_garage.cpp
    void ReadCars();
    void ReadCarParts();
    void ReadPrices();
    void ReadAchievements();
    CupsConfig ReadLeague() const;

    // config_reader_races.cpp
    void ReadDriverPresets();
    void ReadLevelTypes();
    void ReadGameModes();
    void ReadLevels();
    void ReadChampionships();

private:
    /// Refuses a key that it has seen before.
    class UniqueKeys {
    public:
        std::string Add(const JsonAsset& key);

    private:
        std::set<std::string> seen;
    };

    TextAsset Text(std::string_view table) const;
    JsonAsset Table(std::string_view table, const std::vector<std::string_view>& keys) const;
    static std::vector<JsonAsset> AtLeastOne(const JsonAsset& list);
    [[noreturn]] static void FailUnknown(const JsonAsset& name, std::string_view kind);
    /// Where the optional member is given and not empty, it must name something that exists.
    static void CheckName(const JsonAsset& row, std::string_view key, std::string_view kind,
                          const std::function<bool(const std::string&)>& exists);

    CarConfig& CarNamed(const JsonAsset& name) const;
    DriversСonfigObject& PresetNamed(const JsonAsset& name) const;
    std::vector<LevelTypeConfig> LevelTypesNamed(const JsonAsset& names) const;
    void CheckScene(const JsonAsset& name) const;
    void CheckTournamentLevel(const JsonAsset& row) const;
    GameModeDatabes ReadGameMode(const JsonAsset& entry) const;

    DataController& hub;
    const ConfigSources& sources;
    std::map<std::string, Ref<DriversСonfigObject>> presets;
    std::map<std::string, LevelTypeConfig> levelTypes;
};

}  // namespace skidline
