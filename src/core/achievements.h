#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class RecordFields;

namespace AchievementsTypes {
inline constexpr std::string_view breakObjects = "Break_objects";
inline constexpr std::string_view firstPlace = "First_place";
}  // namespace AchievementsTypes

struct AchievementConfig {
    std::string achieventName;
    std::string achieventType;  ///< One of `AchievementsTypes`.
    int goalValue = 0;

    void Describe(RecordFields& field);
};

class AchievementDatabase : public Component {
public:
    std::vector<AchievementConfig> achievements;
};

/// Counts game events towards the configured goals, in the hub's player record.
class AchievementsSystem {
public:
    Ref<AchievementDatabase> achievementsDB;

    void Initialize(AchievementDatabase* newAchievement);
    /// Adds to every achievement of that type, and saves if there is one.
    void UpdateAchievement(std::string_view type, int value);
    /// Drops the saved achievements that are no longer configured.
    void CleanupObsoleteAchievements();
};

}  // namespace skidline
