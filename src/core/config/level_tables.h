#pragma once

#include <string>
#include <vector>

#include "core/config/text_asset.h"
#include "core/enums.h"

namespace skidline {

class RecordFields;

/// A row of the older level list. Only `sceneIndex` and `amountOfLaps` are still read.
struct Level {
    std::string levelName;
    int sceneIndex = 0;  ///< Build index of the track.
    int amountOfLaps = 1;
    int amountOfDrivers = 20;
    float carsTopSpeed = 40;
    float carsRotation = 50;
    float carsRotVel = 0.5f;
    float enemyHelperStartProcent = 0.3f;

    void Describe(RecordFields& field);
};

struct LevelsDatabase {
    std::vector<Level> level;

    /// The row at a saved index; row 0 when there is no such row.
    const Level& LevelOrFirst(int index) const;
    void AddNamesToScenes() {}

    void Describe(RecordFields& field);
};

/// A level of a championship, or a bonus level.
struct LevelInTournamentConfig {
    int championshipNumber = 0;
    int tournamentNumber = 0;
    std::string sceneTechName;
    std::string levelTypeName;
    int sceneType = 0;
    std::string sceneNarrativeName;  ///< Shown to the player.
    int amountOfLaps = 0;
    int amountOfDrivers = 0;
    int levelHardness = 0;        ///< Compared with the car's rating.
    std::string carTemplateName;  ///< The car whose blueprints it pays.
    int carTemplatesAmount = 0;
    Difficulty bonusLevelDifficulty = Difficulty::EASY;
    int levelIndex = 0;  ///< The number that is shown and reported.

    void Describe(RecordFields& field);
};

struct Tournament {
    std::string tournamentName;
    std::vector<LevelInTournamentConfig> levelsInTournament;
};

struct ChampionatConfig {
    std::string championshipName;
    std::vector<Tournament> tournamentsList;
};

struct ChampionshipJSON {
    std::vector<LevelInTournamentConfig> championshipsJSON;

    void Describe(RecordFields& field);
};

struct ChampionshipDatabase {
    TextAsset testDataJSON;
    ChampionshipJSON json;
    std::vector<ChampionatConfig> championatsList;

    /// Groups the rows of `testDataJSON` by championship and tournament number.
    void ReadDataFromJson();
};

}  // namespace skidline
