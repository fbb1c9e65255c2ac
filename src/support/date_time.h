#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/wall_clock.h"

namespace skidline {

/// The earliest moment that can be stored, and the one that tick counts start from.
inline constexpr UtcTime kEarliestTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// The stored form of a UTC time: 100 ns ticks since `kEarliestTime`.
std::int64_t ToUtcTicks(UtcTime moment);
/// A count outside the years 1 to 9999 gives the nearest moment inside them.
UtcTime FromUtcTicks(std::int64_t ticks);

inline double ToSeconds(Ticks span) {
    return std::chrono::duration<double>(span).count();
}
inline Ticks FromSeconds(double seconds) {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

/// A moment that is stored as the device's local time. Differences are real time, so a change of zone or
/// daylight saving neither stretches nor cuts a timer. The default is the earliest moment, and means unset.
struct LocalDateTime {
    UtcTime utc = kEarliestTime;

    static LocalDateTime Now();
    /// Reads the round-trip form and nothing else; a text without an offset is in local time.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    bool IsUnset() const { return utc == kEarliestTime; }
    /// "2026-03-01T18:04:05.1234567+03:00", or "0001-01-01T00:00:00.0000000" when unset.
    std::string ToRoundTrip() const;

    auto operator<=>(const LocalDateTime&) const = default;
    Ticks operator-(LocalDateTime earlier) const { return utc - earlier.utc; }
    LocalDateTime operator+(Ticks span) const { return {utc + span}; }
    LocalDateTime operator-(Ticks span) const { return {utc - span}; }
};

}  // namespace skidline
