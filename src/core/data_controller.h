#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/achievements.h"
#include "core/config/car_part.h"
#include "core/config/game_mode_databes.h"
#include "core/config/level_tables.h"
#include "core/config/price_tables.h"
#include "core/record/savings_for_sdks.h"
#include "engine/base/event.h"
#include "engine/base/wall_clock.h"

namespace skidline {

/// The hub: owns the player record, holds the configuration and makes every change to the player's progress.
///
/// An operation saves unless it says otherwise; only those marked (!) raise `DataChanged`, before the save.
/// Amounts are signed and stop at the 32-bit limits. An unknown id logs an error and changes nothing.
class DataController : public Component {
public:
    using DataLoadedEvent = Event<>;
    enum ImprType { kEngine, kNitro, kHandling };
    enum CurrencyType { kMoney, kBlueprints };

    static inline Ref<DataController> instance;
    static inline DataLoadedEvent OnDataLoaded;  ///< The record is loaded, reconciled and saved.
    Event<> DataChanged;

    // Configuration, fixed for the run
    LevelsDatabase levelsDatabase;
    ChampionshipDatabase championatDatabase;
    std::vector<LevelInTournamentConfig> bonusLevelsDatabase;
    std::vector<LevelTypeConfig> defaultLevelTypes;  ///< The first is the last resort of every mode.
    Ref<DriversСonfigObject> driversConfig;
    CarsDatabase carsDatabase;
    CarPartsDatabase carPartsDatabase;
    PlayerImproovments playerImprDatabase;
    Ref<CurrenciesForAdsConfig> currenciesForAdsConfig;
    CarPrices carPrices;
    Ref<AchievementDatabase> achievementDatabase;
    std::vector<GameModeDatabes> gameModes;  ///< The first is the main mode, and every lookup's fallback.
    bool IsVertical = false;                 ///< Portrait layout.
    bool TestMode = false;                   ///< Shows the developer panel.
    bool testJoysticInEditor = false;
    int maxFailCount = 2;
    int minFailCount = -2;

    // The player
    SavingsForSDKs savingsData;
    AchievementsSystem achievementsSystem;

    // State of this run, never saved
    std::shared_ptr<GameModeProgress> CurrentGameMode;  ///< Null until a mode is chosen.
    DriverStatsConfig driversPresset;                   ///< The tuning panel's working copy.
    bool isFirstRace = false;
    bool isLoaded = false;
    int cachedBlueprintsForMeta = 0;  ///< Won, and not yet shown in the meta scene.
    int cachedCupsForMeta = 0;
    int gameplayStarted = 0;  ///< 0 before the first race, 2 running, 1 stopped.
    bool showUpgradeWindow = false;

    // Loading and saving (data_controller.cpp)

    /// The whole start-up load; after it the hub survives scene loads.
    void Initialize();
    void InitLoad();
    /// Replaces the record with a fresh one, without saving.
    void ResetGameProgress();
    /// Writes nothing before the first load, so that a save is never replaced unread.
    void Save();
    /// For screens that write the record directly. Does not save.
    void DataChangedInvoke();
    void ResetDriversStats();
    void GameplayStart();
    void GameplayStop();

    // Currencies, ad tracks and chests (data_controller_economy.cpp)

    void AddMoney(int amount);     ///< (!)
    void AddDiamonds(int amount);  ///< (!)
    void AddDiamonds();            ///< The developer's 25.
    void AddGears(int amount);
    bool IsEnoughtMoney(int value) const { return savingsData.money >= value; }
    bool IsEnoughtDiamonds(int value) const { return savingsData.diamonds >= value; }

    int GetMaxMoneyForAdsLevel() const;
    void AddMoneyForAds();           ///< (!)
    void IncreaseMoneyForAdsRang();  ///< (!)
    int GetMaxTemplatesForAdsLevel() const;
    void AddTemplatesForAds(CarData& car);            ///< (!)
    void IncreaseBlueprintsForAdsRang(CarData& car);  ///< (!)

    void Add3Chest();
    /// Takes the oldest chest of that rarity, if one is held.
    void Remove(ChestRarity rarity);

    // Cars, upgrades and parts (data_controller_garage.cpp)

    void ChooseCar(std::string_view carId);
    /// First replaces a choice that names no car with the default car. Saves, so not for every frame.
    std::shared_ptr<CarData> GetCurrentCar();
    /// Gives the car and chooses it, for the next price in gears, affordable or not.
    void OpenCar(std::string_view carId);
    void BuyCarForGears(std::string_view carId);
    void BuyCarForMoney(std::string_view carId);     ///< (!) A refusal changes and saves nothing.
    void BuyCarForDiamonds(std::string_view carId);  ///< (!) Likewise.
    /// Chooses the car even when its blueprints do not suffice. They are not spent.
    void BuyCarForTemplates(std::string_view carId);
    void AddTemplatesForCar(int amount, CarData& carData);  ///< (!) An owned car gains none.
    /// The cheapest blueprint car that is not owned, or null.
    std::shared_ptr<CarData> GetNextCarForOpen() const;
    void AddTemplatesForDailyReward(int amount);  ///< (!)

    /// Buys the next level of an `ImprType` for the current car; false when refused.
    bool BuyImpr(int imprType);
    /// Only once all three upgrades are at their cap.
    void IncreaseCarLevel();

    void ChooseCarPart(std::string_view carPartId);
    void OpenCarPart(std::string_view carPartId, bool hasPrice);  ///< (!) The caller checks the balance.
    std::string GetDefaultCarPart(CarPartObjectType carPartType) const;
    std::string GetRandomCarPart(CarPartObjectType carPartType) const;

    // Game modes and levels (data_controller_modes.cpp). A failed lookup logs an error and falls back.

    const GameModeDatabes& GetGameModeConfig(std::string_view gameModeName) const;
    /// Not saved.
    void ChooseGameMode(std::string_view gameModeName);
    /// Starts the mode over, without saving, when its levels have run out.
    const LevelInGamemode& GetCurrentGameModeLevelConfig();
    const LevelTypeConfig& GetLevelTypeConfig(std::string_view levelTypeName) const;
    void CompleteGameModeLevel();
    void SetGameModeProgress(GameModeProgress& gameModeProgress, int currentLevelIndex, int completedLevels);

    void OpenBonusLevel();
    void CompleteBonusLevel();
    void ReplayBonusLevel();

    void ChooseLevel(int levelIndex);
    void OpenLevel();

    // Race results and championships (data_controller_progress.cpp)

    /// The bookkeeping of a finished race; 1 is first place.
    void CompleteLevel(int newPlayerPosition);
    /// What a place pays in a `CurrencyType`, given the best place before (0 for none).
    int CalculateCurrencyForPosition(const LevelInTournamentConfig& levelConfig, int lastRacePosition,
                                     int newRacePosition, int currencyType) const;
    void UpdateDifficulty(int place);
    /// How hard the level is for a car of that rating.
    Difficulty GetDifficulty(int playerCarRating) const;
    /// Reads the adaptive difficulty, despite its name.
    Difficulty SetDifficulty() const;
    void ChooseExtraCurrencies(int currencyType);
    int GetFailCount() const;
    void FailCount(bool fail);

    void ChooseChampionship(int championshipNumber);
    void ChooseTournament(int tournamentNumber);
    void ChooseLevelInTournament(int levelNumber);
    void ChooseLevelInTournamentAutomatic();
    void OpenChampionship() {}
    void OpenTournament() {}
    /// The level at the fixed championship indexes, whatever the current selection.
    const LevelInTournamentConfig& GetCurrentLevelConfig() const;
    bool IsTournamentCompleated() const;
    bool IsChampionshipCompleated() const;

private:
    void OnCreate() override;

    // Bringing a loaded record in line with the configuration (data_controller_reconcile.cpp)
    void InitCarParts();
    void InitLevels();
    void InitCars();
    void InitChampionships();
    void SyncGameModesWithSavings();

    const GameModeDatabes* FindGameModeConfig(std::string_view gameModeName) const;
    void BuyCar(std::string_view carId, int& balance, CarSettings::CarOpeningType openingType);
    void RecordBestPlace(int place);
    void CloseCompletedTournament();

    UtcTime _startOfChangeTime;
    bool hasRecord = false;
};

}  // namespace skidline
