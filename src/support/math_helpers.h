#pragma once

#include "engine/math/math.h"

namespace skidline::Code::Helpers::Math {

/// The constant vectors by name.
struct CachedMath {
    static constexpr Vec3 VectorUp{0, 1, 0};
    static constexpr Vec3 VectorDown{0, -1, 0};
    static constexpr Vec3 VectorRight{1, 0, 0};
    static constexpr Vec3 VectorLeft{-1, 0, 0};
    static constexpr Vec3 VectorForward{0, 0, 1};
    static constexpr Vec3 VectorBack{0, 0, -1};
    static constexpr Vec3 Vector3Zero{0, 0, 0};
    static constexpr Vec2 Vector2Zero{0, 0};
};

struct MathExtensions {
    /// Whether the vectors differ by at most that much on each axis.
    static bool Compare(Vec3 a, Vec3 b, float maxDifferenceOn1Axis) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(maxDifferenceOn1Axis)));
    }
};

}  // namespace skidline::Code::Helpers::Math
