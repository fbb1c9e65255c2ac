#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/math.h"

namespace skidline::physics {

/// Four floats at once, as for the boxes and balls that every moving body places each step and the edges of a
/// triangle that they are tried against. Each lane does the same operations in the same order as the scalar
/// code it stands for, so that the results are the same to the bit; a spare fourth lane is read by nothing.
using Lanes = float __attribute__((vector_size(16)));
/// What comparing lanes gives: all bits set in each lane where it holds.
using IntLanes = std::int32_t __attribute__((vector_size(16)));

/// Whether a comparison held in all four lanes, told with one branch.
inline bool AllOf(IntLanes held) {
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const Halves halves = __builtin_bit_cast(Halves, held);
    return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

/// Whether two boxes, each by its least and most corners in lanes, meet on every axis: told with one branch,
/// for boxes that lie apart on one axis or another in no order that a branch per axis could foresee. Lanes
/// that neither box uses must hold the same value in all four corners, as `LanesOf` leaves them.
inline bool BoxesMeet(Lanes min, Lanes max, Lanes otherMin, Lanes otherMax) {
    return AllOf((min <= otherMax) & (otherMin <= max));
}

/// A vector's axes in the first three lanes.
inline Lanes LanesOf(Vec3 v) {
    return Lanes{v.x, v.y, v.z, 0};
}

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

/// As `glm::min`, which gives the second only where it is less.
inline Lanes Min(Lanes a, Lanes b) {
    return b < a ? b : a;
}

/// As `glm::max`, which gives the second only where the first is less.
inline Lanes Max(Lanes a, Lanes b) {
    return a < b ? b : a;
}

/// The lanes taken in the order that `order` gives, by index.
inline Lanes Shuffled(Lanes lanes, IntLanes order) {
    return __builtin_shuffle(lanes, order);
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
