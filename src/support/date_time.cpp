/*
 * Converts moments between UTC, tick counts and local text with an offset. Parse checks the shape
 * of the text before reading numbers and subtracts the offset to reach UTC, while ToRoundTrip adds
 * it again. The unset moment has a fixed text that skips the zone in both directions.
 */
#include "support/date_time.h"

#include <algorithm>
#include <sstream>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/scene/time.h"

namespace skidline {
namespace {

using namespace std::chrono_literals;

// One tick before the year 10000, so that the year always fits the four digits of the text.
constexpr UtcTime kLatestTime = std::chrono::sys_days(std::chrono::year(10'000) / 1 / 1) - Ticks(1);
constexpr std::string_view kUnsetText = "0001-01-01T00:00:00.0000000";
constexpr const char* kCalendarFormat = "%FT%T";

/// Whether the text is the pattern with a digit in the place of each of the pattern's digits.
bool HasShape(std::string_view text, std::string_view pattern) {
    const auto isDigit = [](char each) { return each >= '0' && each <= '9'; };
    // Texts of different lengths are unequal too, so a match also guarantees the positions that
    // are cut out later.
    return std::ranges::equal(text, pattern,
                              [&](char a, char b) { return isDigit(b) ? isDigit(a) : a == b; });
}

std::optional<std::chrono::minutes> ParseOffset(std::string_view text) {
    if (text == "Z") return 0min;
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;
    const std::chrono::hours hours(std::stoi(std::string(text.substr(1, 2))));
    const std::chrono::minutes minutes(std::stoi(std::string(text.substr(4, 2))));
    // "+05:30" gives 330 minutes and "+14:00" just passes, but "+14:01" and "+05:60" are refused.
    if (minutes >= 1h || hours + minutes > 14h) return std::nullopt;
    return text[0] == '-' ? -(hours + minutes) : hours + minutes;
}

}  // namespace

std::int64_t ToUtcTicks(UtcTime moment) {
    return (moment - kEarliestTime).count();
}

UtcTime FromUtcTicks(std::int64_t ticks) {
    // Clamping the count before the addition keeps a huge one from overflowing. A negative count
    // gives the earliest moment.
    return kEarliestTime + std::clamp(Ticks(ticks), Ticks(0), kLatestTime - kEarliestTime);
}

LocalDateTime LocalDateTime::Now() {
    return {Time::Wall().Now()};
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // Read as an ordinary local time, this text would be shifted by the zone and might no longer
    // count as unset.
    if (text == kUnsetText) return LocalDateTime();
    const std::string_view calendar = text.substr(0, kUnsetText.size());
    if (!HasShape(calendar, kUnsetText)) return std::nullopt;

    UtcTime local;
    std::istringstream stream{std::string(calendar)};
    // The shape alone lets through a month 13, which the stream refuses, and a year 0000, which
    // the comparison does.
    if (!date::from_stream(stream, kCalendarFormat, local) || local < kEarliestTime) return std::nullopt;

    const std::string_view zone = text.substr(calendar.size());
    if (zone.empty()) return LocalDateTime{local - Time::Wall().UtcOffsetAt(local)};
    const auto offset = ParseOffset(zone);
    if (!offset) return std::nullopt;
    return LocalDateTime{local - *offset};
}

std::string LocalDateTime::ToRoundTrip() const {
    if (IsUnset()) return std::string(kUnsetText);
    // The text holds whole minutes, so the same rounded offset must serve for the shift and the
    // suffix, or Parse would get another moment back.
    const auto offset = std::chrono::round<std::chrono::minutes>(Time::Wall().UtcOffsetAt(utc));
    // Near either end of the range the offset could push the local time into year 0 or 10000.
    const UtcTime local = std::clamp<UtcTime>(utc + offset, kEarliestTime, kLatestTime);
    const auto minutes = std::chrono::abs(offset).count();
    // The sign is written apart from the absolute value: -210 minutes becomes "-03:30".
    return fmt::format("{}{}{:02}:{:02}", date::format(std::locale::classic(), kCalendarFormat, local),
                       offset < 0min ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace skidline
