#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/record/progress_data.h"

namespace skidline {

/// Progression always counts the level at this index of championship, tournament and level as current.
inline constexpr int kFixedChampionshipIndex = 1;

/// The player record: everything that the save file holds, in the order of its keys.
///
/// Screens and races keep hold of cars, parts and modes while the lists are sorted, grown or replaced, so
/// those entries are shared (and never null).
struct SavingsForSDKs {
    double playTime = 0;  ///< Seconds.
    int idSave = 0;
    bool isFirstSession = true;
    std::string language = "ru";
    bool promptDone = false;
    std::string newPlayerName = "Hello!";
    std::vector<bool> openLevels = {false, false, false};
    int raceCount = 1;  ///< 1 plus the number of finished races.

    int money = 100;
    int diamonds = 22;
    int gears = 0;  ///< Pays for the cars that `DataController::OpenCar` gives; may be negative.

    int currentLevel = 0;  ///< Index into the level list that supplies lap counts.
    std::string currentCar;
    int openedCars = 0;
    int engineLevel = 0;  ///< Unused, like the next two: upgrades are kept for each car.
    int controlLevel = 0;
    int nitroLevel = 0;

    int failCount = 0;
    Difficulty difficulty = Difficulty::EASY;
    int winStreak = 0;
    int loseStreak = 0;
    int midStreak = 0;

    int moneyForAdsLevel = 0;
    int moneyForAdsRang = 1;
    int templatesForAdsLevel = 0;
    int templatesForAdsRang = 1;
    int extraMoneyCountUp = 1;      ///< Races since the result screen offered extra money.
    int extraTemplatesCountUp = 2;  ///< The same for blueprints.

    bool inBonusLevel = false;
    int currentBonusLevel = 0;
    int goldCupsCount = 0;  ///< Wins towards the next bonus race.
    int cupsCount = 0;
    std::vector<int> claimedCapRewards;  ///< League steps.

    // Attempts at each mode: -1 while it is locked, 0 while its refill timer runs.
    int modTicketsWithThePolice = -1;
    int modWithBladesOnTheWayTickets = -1;
    int nitroModTickets = -1;
    int descentModTickets = -1;
    int bigFootsModTickets = -1;
    // 1 while an ad can still earn an extra attempt.
    int modTicketsWithThePoliceAds = 1;
    int modWithBladesOnTheWayTicketsAds = 1;
    int nitroModTicketsAds = 1;
    int descentModTicketsAds = 1;
    int bigFootsModTicketsAds = 1;

    std::vector<ChestRarity> rarityChests;  ///< Oldest first.
    int moneyChestRewardCounter = 0;
    int diamondsChestRewardCounter = 0;
    int blueprintsChestRewardCounter = 0;
    int ticketsChestRewardCounter = 0;
    int carPartChestRewardCounter = 0;

    std::vector<LevelData> levelsData;
    std::vector<std::shared_ptr<CarData>> carsData;
    std::vector<std::shared_ptr<CarPartData>> carPartsData;
    std::vector<ChampionshipData> championshipData;
    CurrentChampionshipData currentChampionshipData;
    PlayerCustomizationConfig playerCustomization;
    std::vector<AchievementData> achievementData;
    std::vector<std::shared_ptr<GameModeProgress>> gameModesProgress;

    /// The progress at the fixed championship indexes, whatever the current selection.
    LevelInTournamentData& GetCurrentLevelData();

    // The first entry with that key, or null.
    std::shared_ptr<CarData> FindCar(std::string_view id) const;
    std::shared_ptr<CarPartData> FindCarPart(std::string_view id) const;
    std::shared_ptr<GameModeProgress> FindGameMode(std::string_view gameModeName) const;

    void Describe(RecordFields& field);
};

}  // namespace skidline
