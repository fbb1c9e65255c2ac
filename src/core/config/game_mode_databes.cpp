/*
 * Takes over a mode's level rows in the order given, dropping rows of another type, and pairs a
 * level's fields with the JSON keys that `FromAsset` looks for.
 */
#include "core/config/game_mode_databes.h"

#include "support/record_json.h"

namespace skidline {

const std::type_info& GameModeDatabes::RowType() const {
    return typeid(LevelInGamemode);
}

void GameModeDatabes::ApplyRows(const std::vector<std::any>& rows) {
    levels = RowsOfType<LevelInGamemode>(rows, "LevelInGamemode");
}

void LevelInGamemode::Describe(RecordFields& field) {
    field("sceneName", sceneName);
    field("levelTypeName", levelTypeName);
    field("gameModeLevelConfig", gameModeLevelConfig);
    field("driversAmoutnt", driversAmoutnt);
}

}  // namespace skidline
