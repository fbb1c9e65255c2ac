#pragma once

#include "engine/math/math.h"

namespace skidline {

/// Whether a move in that time is too far for anything to have travelled, so that nothing should trail it.
inline bool IsTeleport(Vec3 from, Vec3 to, float seconds) {
    constexpr float kFastest = 160, kSlack = 1.5f;
    return glm::distance(from, to) > kFastest * seconds + kSlack;
}

}  // namespace skidline
