#pragma once

#include <cmath>

#include "engine/math/math.h"

namespace skidline::physics {

/// Four floats at once, for the boxes and balls that every moving body places each step. Each lane does the
/// same operations in the same order as the `Vec3` code it stands for, so that the results are the same to
/// the bit; the fourth lane is spare, and nothing reads it.
using Lanes = float __attribute__((vector_size(16)));

inline Lanes LanesOf(const Vec4& vector) {
    return Lanes{vector.x, vector.y, vector.z, vector.w};
}

inline Vec3 ToVec3(Lanes lanes) {
    return {lanes[0], lanes[1], lanes[2]};
}

/// As the matrix times (point, 1), whose last product is the last column itself.
inline Lanes PointToWorld(const Mat4& toWorld, Vec3 point) {
    return (LanesOf(toWorld[0]) * point.x + LanesOf(toWorld[1]) * point.y) +
           (LanesOf(toWorld[2]) * point.z + LanesOf(toWorld[3]));
}

/// As `glm::abs`, which keeps the sign of a zero.
inline Lanes Abs(Lanes lanes) {
    return lanes >= Lanes{} ? lanes : -lanes;
}

/// As `glm::dot`: the products summed from x to z.
inline float Dot(Lanes a, Lanes b) {
    const Lanes product = a * b;
    return product[0] + product[1] + product[2];
}

/// As `Normalized`.
inline Lanes NormalizedLanes(Lanes vector) {
    const float length = std::sqrt(Dot(vector, vector));
    return length > 1e-5f ? vector / length : Lanes{};
}

}  // namespace skidline::physics
