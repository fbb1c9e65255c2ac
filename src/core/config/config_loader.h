#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/config/cups_config.h"
#include "engine/base/assets.h"
#include "engine/scene/template.h"

// Reads the tables in `assets/config/`. Whatever would break the game later (a duplicate id, a name that
// refers to nothing, a missing default) is a `FatalError` now, naming the file and the entry.
namespace skidline {

class DataController;

/// What the tables' names refer to.
struct ConfigSources {
    /// Empty for an unknown name. The recipe adds the `CarConfig` or `CarPart`.
    std::function<Template(std::string_view name)> carTemplate;
    std::function<Template(std::string_view name)> partTemplate;
    std::function<bool(std::string_view name)> hasScene;
    /// Whether the tracks lay out a mode set-up of that name.
    std::function<bool(std::string_view name)> hasModeSetUp;
    std::function<std::string(std::string_view assetName)> readAsset = Assets::Read;
};

/// Fills in the configuration of a new hub, and writes the cars' and parts' settings onto their prototypes.
void LoadConfiguration(DataController& hub, const ConfigSources& sources);

/// The league's steps, for the screens that show them. Empty until `LoadConfiguration`.
const CupsConfig& LeagueTable();

}  // namespace skidline
