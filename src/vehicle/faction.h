#pragma once

#include <cstdint>

namespace skidline {

/// Who drives a car: the player, an opponent or traffic.
enum class Faction : std::int32_t { Player, Enemy, Neutral };

}  // namespace skidline
