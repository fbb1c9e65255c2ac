/*
 * Answers questions about the device and passes the start and stop of play on to the data
 * controller; the notices with empty bodies have no effect.
 */
#include "core/platform_communication.h"

#include "core/data_controller.h"
#include "core/language_selector.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "platform/device.h"

namespace skidline::PlatformCommunication {

std::string GetLanguage() {
    // Going through the index turns a system language outside the list into "en".
    return std::string(Localization::kLanguages[LanguageIndexOf(Provided<Device>().SystemLanguage())]);
}

bool isMobile() {
    return true;
}

void GameplayStat() {
    if (DataController::instance) DataController::instance->GameplayStart();
}

void GameplayStop() {
    if (DataController::instance) DataController::instance->GameplayStop();
}

void GameReady() {}
void RequestGameRating() {}
void SetLeaderboardScore(std::string_view, int) {}
void UnlockAchievements(std::string_view) {}
void VolumChange(float) {}

}  // namespace skidline::PlatformCommunication
