#pragma once

#include "engine/base/wall_clock.h"

namespace skidline {

/// The computer's clock and time zone.
class SystemClock : public WallClock {
public:
    UtcTime Now() const override;
    std::chrono::seconds UtcOffsetAt(UtcTime moment) const override;
};

}  // namespace skidline
