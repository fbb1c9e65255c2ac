/*
 * Picks a timer's unit letters by language code, falling back to the struct's defaults for any
 * code other than `ru` and `tr`.
 */
#include "support/time_units.h"

#include "core/data_controller.h"
#include "core/platform_communication.h"

namespace skidline {

TimeUnits TimeUnits::ForLanguage(std::string_view code) {
    if (code == "ru") return {"ч", "м", "с"};
    if (code == "tr") return {"s", "d", "s"};
    return {};
}

TimeUnits TimeUnits::ForPlayer() {
    const SavingsForSDKs& record = DataController::instance->savingsData;
    return ForLanguage(record.raceCount == 1 ? PlatformCommunication::GetLanguage() : record.language);
}

}  // namespace skidline
