#include "engine/math/math.h"

namespace skidline {
namespace {

float PositiveDegrees(float radians) {
    const float degrees = Repeat(radians * kRadToDeg, 360);
    return degrees >= 360 ? 0 : degrees;
}

}  // namespace

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const Vec3 normal = glm::cross(from, to);
    const float angle = std::atan2(glm::length(normal), glm::dot(from, to)) * kRadToDeg;
    return glm::dot(normal, axis) < 0 ? -angle : angle;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // A roll alone, as spinning props and interface motions turn, costs a third: turns by exactly +0 give the
    // identity with zeros of plus sign, and the products with it only make a zero of the roll's plus.
    if (SameBits(Vec2(radians), Vec2(0))) {
        const float half = radians.z * 0.5f;
        return {std::cos(half), 0, 0, std::sin(half) + 0.0f};
    }
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

namespace {

struct Axes {
    Vec3 right, up, forward;
    float level;  ///< How far the forward axis reaches across the ground.
    // Pointing straight up or down, heading and roll turn about the same axis: call all of it heading.
    bool Upright() const { return level < 1e-4f; }
};

Axes AxesOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {axes[0], axes[1], axes[2], std::hypot(axes[2].x, axes[2].z)};
}

float PitchOf(const Axes& axes) {
    return PositiveDegrees(std::atan2(-axes.forward.y, axes.level));
}

float HeadingOf(const Axes& axes) {
    return PositiveDegrees(axes.Upright() ? std::atan2(-axes.right.z, axes.right.x)
                                          : std::atan2(axes.forward.x, axes.forward.z));
}

float RollOf(const Axes& axes) {
    return axes.Upright() ? 0 : PositiveDegrees(std::atan2(axes.right.y, axes.up.y));
}

}  // namespace

Vec3 ToEuler(Quat rotation) {
    const Axes axes = AxesOf(rotation);
    return {PitchOf(axes), HeadingOf(axes), RollOf(axes)};
}

float PitchOf(Quat rotation) {
    return PitchOf(AxesOf(rotation));
}

float HeadingOf(Quat rotation) {
    return HeadingOf(AxesOf(rotation));
}

float RollOf(Quat rotation) {
    return RollOf(AxesOf(rotation));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0])) * extents.x +
                                                glm::abs(Vec3(matrix[1])) * extents.y +
                                                glm::abs(Vec3(matrix[2])) * extents.z};
}

}  // namespace skidline
