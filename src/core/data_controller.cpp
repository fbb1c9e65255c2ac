/*
 * Loads the player record at start-up and writes it back on every later change. `InitLoad` starts
 * from a fresh record, overlays the saved one if there is any, brings the result in line with the
 * configuration and only then announces it. `Save` also keeps the play time, measured by the wall
 * clock between saves.
 */
#include "core/data_controller.h"

#include "core/language_selector.h"
#include "core/platform_communication.h"
#include "core/record/saving_system.h"
#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/single_instance.h"

namespace skidline {
namespace {

constexpr int kGameplayStopped = 1;
constexpr int kGameplayRunning = 2;

}  // namespace

void DataController::OnCreate() {
    // The first `Save` counts play time from here.
    _startOfChangeTime = Time::Wall().Now();
    ClaimInstance(instance, *this);
}

void DataController::Initialize() {
    InitLoad();
    // The race count is known only once `InitLoad` has run, so even the first step is reported
    // after it.
    if (savingsData.raceCount == 1) AnalyticEventController::LoadingInfo("2_InitLoad");
    ResetDriversStats();
    if (savingsData.raceCount == 1) AnalyticEventController::LoadingInfo("3_ResetDriverStats");
    KeepAcrossScenes(Object());
}

void DataController::InitLoad() {
    ResetGameProgress();
    if (auto saved = SavingSystem::LoadSavings()) savingsData = std::move(*saved);

    isFirstRace = savingsData.raceCount == 1;
    // Before the first race is finished the platform picks the language; later the record does.
    const std::string language = isFirstRace ? PlatformCommunication::GetLanguage() : savingsData.language;
    if (auto* selector = Find<LanguageSelector>()) selector->ChangeLanguage(language);

    InitCarParts();
    Log::Info("carParts");
    InitLevels();
    Log::Info("levels");
    InitCars();
    Log::Info("Cars");
    InitChampionships();
    Log::Info("Champ");
    SyncGameModesWithSavings();
    Log::Info("Init GameModes");

    achievementsSystem = {achievementDatabase};
    achievementsSystem.CleanupObsoleteAchievements();

    // Raised last, so that listeners find the reconciled record and the achievements ready.
    OnDataLoaded.Raise();
    Log::Info("dataLoaded");
}

void DataController::ResetGameProgress() {
    savingsData = {};
    // From here on `Save` writes, even when no saved record is found.
    hasRecord = true;
}

void DataController::Save() {
    if (!hasRecord) return;
    const UtcTime now = Time::Wall().Now();
    // Moving the start to `now` counts each stretch once: saves 10 and 25 seconds after creation
    // add 10 and 15.
    const std::chrono::duration<double> played = now - std::exchange(_startOfChangeTime, now);
    savingsData.playTime += std::max(played.count(), 0.0);  // The player may have set the clock back.
    SavingSystem::SaveData(savingsData);
}

void DataController::DataChangedInvoke() {
    DataChanged.Raise();
}

void DataController::ResetDriversStats() {
    driversPresset = driversConfig->driversStats;
}

void DataController::GameplayStart() {
    gameplayStarted = kGameplayRunning;
}

void DataController::GameplayStop() {
    gameplayStarted = kGameplayStopped;
}

}  // namespace skidline
