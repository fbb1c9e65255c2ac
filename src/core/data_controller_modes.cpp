/*
 * Tracks which game mode and level the player is on, including bonus races and the plain level
 * list. A mode has two halves joined by its name: the configuration in `gameModes` and the
 * progress in the record. Lookups that miss fall back to the first entry of a list, so callers get
 * a usable mode, level or level type as long as those lists are not empty.
 */
#include "core/data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "support/lists.h"
#include "support/saturating.h"

namespace skidline {
namespace {

constexpr int kGoldCupsForBonusRace = 5;

void LogMissingMode(std::string_view name, const GameModeDatabes& fallback) {
    Log::Error("No game mode found for {} set gameMode to {}", name, fallback.gameModeName);
}

void LogMissingLevelType(std::string_view name, std::string_view fallback) {
    Log::Error("No level type found for {} set level type to {}", name, fallback);
}

// Gives the index one before, kept within the list. Of 10 levels, 5 becomes 4, 0 stays 0 and 12
// becomes 9. A count of 0 gives 0.
int StepBack(int index, int levelCount) {
    return std::max(std::min(index, levelCount), 1) - 1;
}

}  // namespace

const GameModeDatabes* DataController::FindGameModeConfig(std::string_view gameModeName) const {
    return FindBy(gameModes, &GameModeDatabes::gameModeName, gameModeName);
}

const GameModeDatabes& DataController::GetGameModeConfig(std::string_view gameModeName) const {
    if (const GameModeDatabes* mode = FindGameModeConfig(gameModeName)) return *mode;
    // `at(0)` throws when no mode is configured, so `front()` below is never reached on an empty
    // list.
    LogMissingMode(gameModeName, gameModes.at(0));
    return gameModes.front();
}

void DataController::ChooseGameMode(std::string_view gameModeName) {
    auto progress = savingsData.FindGameMode(gameModeName);
    // Progress without configuration is as useless as the reverse, so either miss selects the
    // first progress entry.
    if (!progress || !FindGameModeConfig(gameModeName)) {
        LogMissingMode(gameModeName, gameModes.at(0));
        progress = savingsData.gameModesProgress.at(0);
    }
    CurrentGameMode = std::move(progress);
}

const LevelInGamemode& DataController::GetCurrentGameModeLevelConfig() {
    const std::string name = CurrentGameMode ? CurrentGameMode->gameModeName : "";
    const GameModeDatabes* mode = FindGameModeConfig(name);
    const auto progress = savingsData.FindGameMode(name);
    if (!mode || !progress) {
        LogMissingMode(name, gameModes.at(0));
        return gameModes.front().levels.at(0);
    }
    // Completing levels can move the index past the end: after the last of 10 it is 10, and it
    // restarts at 0 here. `completedLevels` keeps its value.
    if (!ItemAt(mode->levels, progress->currentLevelIndex)) progress->currentLevelIndex = 0;
    return mode->levels.at(progress->currentLevelIndex);
}

const LevelTypeConfig& DataController::GetLevelTypeConfig(std::string_view levelTypeName) const {
    const GameModeDatabes& mode = GetGameModeConfig(CurrentGameMode ? CurrentGameMode->gameModeName : "");
    // Returns a pointer into the configuration, not a copy, so the reference handed out stays
    // valid after the call.
    const auto typeNamed = [&](std::string_view name) {
        return FindBy(mode.levelTypes, &LevelTypeConfig::levelTypeName, name);
    };
    if (const auto* type = typeNamed(levelTypeName)) return *type;
    // An empty name counts as a request for the mode's default and is not logged as an error.
    if (!levelTypeName.empty()) LogMissingLevelType(levelTypeName, mode.gameModeDefaultLevelConfig);
    if (const auto* type = typeNamed(mode.gameModeDefaultLevelConfig)) return *type;
    LogMissingLevelType(levelTypeName, defaultLevelTypes.at(0).levelTypeName);
    return defaultLevelTypes.front();
}

void DataController::CompleteGameModeLevel() {
    if (const auto progress =
            CurrentGameMode ? savingsData.FindGameMode(CurrentGameMode->gameModeName) : nullptr) {
        // May step past the last level; `GetCurrentGameModeLevelConfig` brings the index back.
        AddSaturating(progress->currentLevelIndex, 1);
        AddSaturating(progress->completedLevels, 1);
    }
    Save();
}

void DataController::SetGameModeProgress(GameModeProgress& gameModeProgress, int currentLevelIndex,
                                         int completedLevels) {
    gameModeProgress.currentLevelIndex = currentLevelIndex;
    gameModeProgress.completedLevels = completedLevels;
    Save();
}

void DataController::OpenBonusLevel() {
    if (savingsData.goldCupsCount >= kGoldCupsForBonusRace) {
        // Surplus cups are not carried over: 6 ends at 0 just like 5.
        savingsData.goldCupsCount = 0;
        savingsData.inBonusLevel = true;
    }
    Save();
}

void DataController::CompleteBonusLevel() {
    savingsData.inBonusLevel = false;
    Save();
}

void DataController::ReplayBonusLevel() {
    savingsData.inBonusLevel = true;
    if (CurrentGameMode) {
        const int levelCount =
            static_cast<int>(GetGameModeConfig(CurrentGameMode->gameModeName).levels.size());
        // Steps back so that the level before is raced again; the first level stays where it is.
        CurrentGameMode->currentLevelIndex = StepBack(CurrentGameMode->currentLevelIndex, levelCount);
        CurrentGameMode->completedLevels = StepBack(CurrentGameMode->completedLevels, levelCount);
    }
    Save();
}

void DataController::ChooseLevel(int levelIndex) {
    savingsData.currentLevel = levelIndex;
    Save();
}

void DataController::OpenLevel() {
    std::vector<LevelData>& levels = savingsData.levelsData;
    // The current level must be marked first, or the search below could return it again.
    if (LevelData* finished = ItemAt(levels, savingsData.currentLevel)) finished->levelPassed = true;
    // Searches from the start, so skipped levels come first: with 0 and 2 passed, finishing 1
    // leads to 3, while finishing 3 instead leads back to 1.
    if (const LevelData* next = FindBy(levels, &LevelData::levelPassed, false)) {
        savingsData.currentLevel = static_cast<int>(next - levels.data());
    } else {
        // All levels are passed, so the list is cleared for another round from a random level.
        std::ranges::fill(levels, LevelData{});
        savingsData.currentLevel = Random().Range(0, static_cast<int>(levels.size()));
    }
    AddSaturating(savingsData.raceCount, 1);
    Save();
}

}  // namespace skidline
