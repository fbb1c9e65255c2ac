#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees; a positive turn about y turns right.

namespace skidline {

using Vec2 = glm::vec2;  ///< Vectors start at zero, rotations and matrices at identity.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Equal to the bit: a zero of the other sign differs, as it can lead to a different result.
template <class Vector>
bool SameBits(const Vector& a, const Vector& b) {
    // The components fill the whole, so that comparing its bytes compares them all, at one go.
    static_assert(sizeof(Vector) == Vector::length() * sizeof(float));
    return std::memcmp(&a, &b, sizeof(Vector)) == 0;
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped into [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the bounds, clamped into [0, 1]; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length].
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// The shorter turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Unit length, or zero for a vector of length 0.00001 or less.
Vec3 Normalized(Vec3 vector);

/// The angle from one direction to another, -180 to 180, positive for a positive turn about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);

/// Applies roll (z), then pitch (x), then heading (y).
Quat FromEuler(Vec3 degrees);

/// Pitch, heading and roll, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// One angle of `ToEuler`, for those who need only that: each costs an arc tangent.
float PitchOf(Quat rotation);
float HeadingOf(Quat rotation);
float RollOf(Quat rotation);

/// The rotation whose forward axis is `forward`, with its up axis as near to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Scales, then rotates, then moves, into `matrix`. Each column is put together first and stored whole: a
/// matrix stored a number at a time and then read a column at a time, as the next product reads it, makes
/// each read wait for the stores to land. A world pose is worked out so for every object that moves.
inline void ComposeMatrixInto(Mat4& matrix, Vec3 position, Quat rotation, Vec3 scale) {
    using Column = float __attribute__((vector_size(sizeof(Vec4))));
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const auto store = [&matrix](int index, Column column) {
        std::memcpy(static_cast<void*>(&matrix[index]), &column, sizeof column);
    };
    store(0, Column{axes[0].x * scale.x, axes[0].y * scale.x, axes[0].z * scale.x, 0});
    store(1, Column{axes[1].x * scale.y, axes[1].y * scale.y, axes[1].z * scale.y, 0});
    store(2, Column{axes[2].x * scale.z, axes[2].y * scale.z, axes[2].z * scale.z, 0});
    store(3, Column{position.x, position.y, position.z, 1});
}

/// Scales, then rotates, then moves.
inline Mat4 ComposeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1)) {
    Mat4 matrix;
    ComposeMatrixInto(matrix, position, rotation, scale);
    return matrix;
}

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Bounds Union(const Bounds& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Unit length.
};

}  // namespace skidline
