/*
 * Brings the loaded record in line with the configured content: missing entries are added, surplus
 * ones dropped, and the progress in the rest kept. Cars, parts and game modes are matched by id or
 * name, so their configuration may be reordered; levels, tournaments and championships are matched
 * by position, so reordering those would hand one's progress to another. The game mode step runs
 * just when there is a record, and ends by saving it.
 */
#include "core/data_controller.h"
#include "engine/scene/scene_object.h"

namespace skidline {

void DataController::InitCarParts() {
    for (const CarPart* part : carPartsDatabase.carParts) {
        // The search covers entries added earlier in this loop, so an id configured twice still
        // gets one entry.
        if (savingsData.FindCarPart(part->id)) continue;
        savingsData.carPartsData.push_back(
            std::make_shared<CarPartData>(CarPartData{part->id, part->Object().name}));
    }
    std::erase_if(savingsData.carPartsData,
                  [this](const auto& part) { return !carPartsDatabase.Find(part->id); });
}

void DataController::InitLevels() {
    // Shrinking drops the progress at the end of the list for good.
    savingsData.levelsData.resize(levelsDatabase.level.size());
}

void DataController::InitCars() {
    for (const CarConfig* config : carsDatabase.carsConfigs) {
        if (savingsData.FindCar(config->id)) continue;
        savingsData.carsData.push_back(std::make_shared<CarData>(CarData{.id = config->id}));
    }
    std::erase_if(savingsData.carsData, [this](const auto& car) { return !carsDatabase.Find(car->id); });

    // Must follow the erase above, which leaves no car whose `Find` result would be null to
    // dereference here.
    for (const auto& car : savingsData.carsData) {
        const CarConfig& config = *carsDatabase.Find(car->id);
        car->carTechName = config.Object().name;
        car->carSettingsData = config.carSettings;
        // A car made default later becomes owned in older records too; one that stops being
        // default stays owned.
        if (config.carSettings.isDefault) car->openingProcent = kOwnedProcent;
    }
}

namespace {

/// Matches a saved list to a configured one by position.
template <class Saved, class Configured, class Update>
void MatchByPosition(std::vector<Saved>& saved, const std::vector<Configured>& configured, Update update) {
    // With 3 saved and 5 configured entries, the first 3 keep their progress and 2 blank ones
    // follow.
    saved.resize(configured.size());
    for (size_t i = 0; i < saved.size(); ++i) update(saved[i], configured[i]);
}

void UpdateLevel(LevelInTournamentData& saved, const LevelInTournamentConfig& configured) {
    saved.sceneName = configured.sceneTechName;
}

void UpdateTournament(TournamentData& saved, const Tournament& configured) {
    saved.tournamentName = configured.tournamentName;
    MatchByPosition(saved.levelsInTournamentData, configured.levelsInTournament, UpdateLevel);
}

void UpdateChampionship(ChampionshipData& saved, const ChampionatConfig& configured) {
    saved.championshipName = configured.championshipName;
    MatchByPosition(saved.tournamentsData, configured.tournamentsList, UpdateTournament);
}

}  // namespace

void DataController::InitChampionships() {
    MatchByPosition(savingsData.championshipData, championatDatabase.championatsList, UpdateChampionship);
}

void DataController::SyncGameModesWithSavings() {
    if (!hasRecord) return;
    auto& saved = savingsData.gameModesProgress;
    std::erase_if(saved,
                  [this](const auto& progress) { return !FindGameModeConfig(progress->gameModeName); });

    for (int index = 0; index < std::ssize(gameModes); ++index) {
        const GameModeDatabes& mode = gameModes[index];
        auto progress = savingsData.FindGameMode(mode.gameModeName);
        if (!progress) progress = saved.emplace_back(std::make_shared<GameModeProgress>());
        progress->gameModeName = mode.gameModeName;
        progress->modeIndex = index;
        // Without levels, the index check below also holds for every value, so the index becomes 0
        // as well.
        if (mode.levels.empty()) progress->completedLevels = 0;
        // A saved index of 12 in a mode cut to 10 levels goes back to 0, while `completedLevels`
        // is kept.
        if (progress->currentLevelIndex < 0 || progress->currentLevelIndex >= std::ssize(mode.levels)) {
            progress->currentLevelIndex = 0;
        }
    }
    // Modes new to the record were appended at the end, so the configured order has to be
    // restored.
    std::ranges::stable_sort(saved, {}, &GameModeProgress::modeIndex);

    // After a second load the chosen mode would otherwise still be the replaced record's.
    if (CurrentGameMode) CurrentGameMode = savingsData.FindGameMode(CurrentGameMode->gameModeName);
    // By now `CurrentGameMode` is null if its mode is no longer configured.
    Save();
}

}  // namespace skidline
