#pragma once

#include <string>
#include <vector>

#include "core/config/car_settings.h"
#include "engine/render/sprite.h"

// The records nested in the player record. The order of their fields is the order of their keys on disk.
namespace skidline {

/// The `openingProcent` of an owned car or part.
inline constexpr int kOwnedProcent = 100;

/// The player's progress with one car.
struct CarData {
    std::string carTechName;  ///< The name of its template.
    std::string id;
    int openingProcent = 0;
    CarSettings carSettingsData;  ///< Replaced by the configured settings at every start.
    int engineLevel = 0;
    int handlingLevel = 0;
    int nitroLevel = 0;
    int carLevel = 1;  ///< Bounds the three upgrade levels.
    int currentRang = 1;
    int amountOfTemplates = 0;  ///< Blueprints collected.

    bool IsOwned() const { return openingProcent >= kOwnedProcent; }
    /// The highest level that each upgrade may reach at this car level.
    int GetMaxImprLevel() const;
    int MaxImprLevel() const;
    int MaxRangRatingBonus() const;
    int Rating() const;

    void Describe(RecordFields& field);
};

struct CarPartData {
    std::string id;
    std::string carPartName;  ///< The name of its template.
    int openingProcent = 0;

    bool IsOwned() const { return openingProcent >= kOwnedProcent; }

    void Describe(RecordFields& field);
};

struct LevelData {
    bool levelPassed = false;

    void Describe(RecordFields& field);
};

struct LevelInTournamentData {
    std::string sceneName;
    int playerPosition = 0;  ///< The best finishing place; 0 for none yet.
    bool levelPassed = false;

    void Describe(RecordFields& field);
};

struct TournamentData {
    std::string tournamentName;
    int playerPosition = 0;
    bool tournamentPassed = false;
    std::vector<LevelInTournamentData> levelsInTournamentData;

    void Describe(RecordFields& field);
};

struct ChampionshipData {
    std::string championshipName;
    int playerPosition = 0;
    bool championshipPassed = false;
    std::vector<TournamentData> tournamentsData;

    void Describe(RecordFields& field);
};

struct CurrentChampionshipData {
    int currentChampionship = 0;
    int currentTournament = 0;  ///< -1 for none chosen.
    int currentLevel = 0;

    void Describe(RecordFields& field);
};

/// The ids of the parts fitted to the player's car; empty for the default part.
struct PlayerCustomizationConfig {
    std::string wheelId;
    std::string capotCarPartId;
    std::string roofCarPartId;
    std::string colorId;

    void Describe(RecordFields& field);
};

struct AchievementData {
    std::string achieventName;
    std::string achieventType;
    int currentValue = 0;
    bool opened = false;

    void Describe(RecordFields& field);
};

struct GameModeProgress {
    int modeIndex = 0;          ///< The mode's position in the configuration.
    int currentLevelIndex = 0;  ///< The next level to race.
    int completedLevels = 0;
    std::string gameModeName;
    std::string gameModeNarrativeName;
    Sprite gameModeImage;
    Sprite gameModeTicketImage;
    int requiredCups = 0;

    void Describe(RecordFields& field);
};

}  // namespace skidline
