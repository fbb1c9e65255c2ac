#pragma once

#include <string>
#include <string_view>

/// What the game asks of, and tells, the platform that hosts it. Most notices go nowhere yet: they are where
/// a store's or portal's integration attaches.
namespace skidline::PlatformCommunication {

/// The device's language: "pt", "ru", "es" or "tr", and "en" for any other.
std::string GetLanguage();
bool isMobile();

void GameReady();
void GameplayStat();
void GameplayStop();
void RequestGameRating();
void SetLeaderboardScore(std::string_view tag, int value);
void UnlockAchievements(std::string_view name);
void VolumChange(float value);

}  // namespace skidline::PlatformCommunication
