/*
 * Counts events by type, but keeps progress by achievement name in the saved player record.
 * `Initialize` has to come first: without a database, updates return at once and cleanup only logs
 * a warning.
 */
#include "core/achievements.h"

#include "core/data_controller.h"
#include "core/platform_communication.h"
#include "engine/base/log.h"
#include "support/lists.h"
#include "support/record_json.h"
#include "support/saturating.h"

namespace skidline {

void AchievementsSystem::Initialize(AchievementDatabase* newAchievement) {
    achievementsDB = newAchievement;
    CleanupObsoleteAchievements();
}

void AchievementsSystem::UpdateAchievement(std::string_view type, int value) {
    // Leaves before the save below when no achievement counts this type.
    if (!achievementsDB || !FindBy(achievementsDB->achievements, &AchievementConfig::achieventType, type))
        return;

    auto& saved = DataController::instance->savingsData.achievementData;
    for (const AchievementConfig& config : achievementsDB->achievements) {
        if (config.achieventType != type) continue;
        // Looked up afresh for each config, because `emplace_back` may move the entries and
        // invalidate an earlier pointer.
        AchievementData* entry = FindBy(saved, &AchievementData::achieventName, config.achieventName);
        if (!entry) entry = &saved.emplace_back(AchievementData{config.achieventName, config.achieventType});
        // An opened entry no longer counts, so its unlock is reported just once.
        if (entry->opened) continue;
        AddSaturating(entry->currentValue, value);
        // With a goal of 10, a count of 8 and a value of 3, the count ends at 11 and the entry
        // opens.
        entry->opened = entry->currentValue >= config.goalValue;
        if (entry->opened) PlatformCommunication::UnlockAchievements(config.achieventName);
    }
    DataController::instance->Save();
}

void AchievementsSystem::CleanupObsoleteAchievements() {
    if (!achievementsDB) return Log::Warning("AchievementsDB or achievements list is null");

    auto& saved = DataController::instance->savingsData.achievementData;
    // Compares names alone, so renaming a configured achievement discards the progress saved under
    // its old name.
    const size_t removed = std::erase_if(saved, [this](const AchievementData& entry) {
        if (FindBy(achievementsDB->achievements, &AchievementConfig::achieventName, entry.achieventName))
            return false;
        Log::Info("Marking achievement for removal: {}", entry.achieventName);
        return true;
    });
    if (removed == 0) return;
    Log::Info("Removed {} obsolete achievements from save data", removed);
    DataController::instance->Save();
}

void AchievementConfig::Describe(RecordFields& field) {
    field("achieventName", achieventName);
    field("achieventType", achieventType);
    field("goalValue", goalValue);
}

}  // namespace skidline
