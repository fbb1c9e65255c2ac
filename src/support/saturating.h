#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skidline {

/// The nearest 32-bit integer.
constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// `total += amount` for balances and stored counters: stops at the limits instead of overflowing.
constexpr void AddSaturating(int& total, std::int64_t amount) {
    total = Saturated(total + amount);
}

}  // namespace skidline
