/*
 * Turns the flat list of championship rows into championships, tournaments and levels, and pairs
 * the records' fields with their JSON keys. `ReadDataFromJson` parses the stored text and calls
 * `ChampionshipOf` once per championship number.
 */
#include "core/config/level_tables.h"

#include "support/lists.h"
#include "support/record_json.h"

namespace skidline {
namespace {

using Rows = std::vector<LevelInTournamentConfig>;

// The outer loop starts a tournament at each row whose number exceeds the highest so far, and the
// inner loop gathers all rows of that number. Numbers 0, 0, 2 give tournament "0" with two levels
// and "2" with one. A gap adds no empty tournament, so a position in the list can differ from the
// number.
ChampionatConfig ChampionshipOf(const Rows& rows, int number) {
    ChampionatConfig championship;
    int highestTournament = -1;
    for (const LevelInTournamentConfig& first : rows) {
        if (first.championshipNumber != number || first.tournamentNumber <= highestTournament) continue;
        highestTournament = first.tournamentNumber;
        Tournament& tournament = championship.tournamentsList.emplace_back();
        tournament.tournamentName = std::to_string(highestTournament);
        for (const LevelInTournamentConfig& row : rows) {
            if (row.championshipNumber == number && row.tournamentNumber == highestTournament) {
                tournament.levelsInTournament.push_back(row);
            }
        }
    }
    return championship;
}

}  // namespace

// With no rows at all, `at(0)` throws; `ReadLevels` prevents that by requiring at least one.
const Level& LevelsDatabase::LevelOrFirst(int index) const {
    const Level* row = ItemAt(level, index);
    return row ? *row : level.at(0);
}

void ChampionshipDatabase::ReadDataFromJson() {
    championatsList.clear();
    json = FromAsset<ChampionshipJSON>(testDataJSON.Parse());
    const Rows& rows = json.championshipsJSON;
    // `back()` below must not be called on an empty list.
    if (rows.empty()) return;
    // The last row sets how many championships there are, so the highest number belongs at the
    // end. Rows numbered 0 and 2 give three entries with an empty one between, which keeps each
    // index equal to its championship number.
    for (int number = 0; number <= rows.back().championshipNumber; ++number) {
        championatsList.push_back(ChampionshipOf(rows, number));
    }
}

void Level::Describe(RecordFields& field) {
    field("levelName", levelName);
    field("sceneIndex", sceneIndex);
    field("amountOfLaps", amountOfLaps);
    field("amountOfDrivers", amountOfDrivers);
    field("carsTopSpeed", carsTopSpeed);
    field("carsRotation", carsRotation);
    field("carsRotVel", carsRotVel);
    field("enemyHelperStartProcent", enemyHelperStartProcent);
}

void LevelsDatabase::Describe(RecordFields& field) {
    field("level", level);
}

void LevelInTournamentConfig::Describe(RecordFields& field) {
    field("championshipNumber", championshipNumber);
    field("tournamentNumber", tournamentNumber);
    field("sceneTechName", sceneTechName);
    field("levelTypeName", levelTypeName);
    field("sceneType", sceneType);
    field("sceneNarrativeName", sceneNarrativeName);
    field("amountOfLaps", amountOfLaps);
    field("amountOfDrivers", amountOfDrivers);
    field("levelHardness", levelHardness);
    field("carTemplateName", carTemplateName);
    field("carTemplatesAmount", carTemplatesAmount);
    field("bonusLevelDifficulty", bonusLevelDifficulty);
    field("levelIndex", levelIndex);
}

void ChampionshipJSON::Describe(RecordFields& field) {
    field("championshipsJSON", championshipsJSON);
}

}  // namespace skidline
