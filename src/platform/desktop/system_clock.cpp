#include "platform/desktop/system_clock.h"

#include <ctime>

namespace skidline {

UtcTime SystemClock::Now() const {
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(UtcTime moment) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    tzset();  // The player may have changed the zone since the start.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

}  // namespace skidline
