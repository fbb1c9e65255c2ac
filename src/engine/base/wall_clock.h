#pragma once

#include <chrono>
#include <cstdint>

namespace skidline {

/// 100 ns, the unit of every stored time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;

/// The device's calendar clock, which the player can set forward and back.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime Now() const = 0;
    /// Local time minus UTC at that moment, daylight saving included.
    virtual std::chrono::seconds UtcOffsetAt(UtcTime moment) const = 0;
};

}  // namespace skidline
