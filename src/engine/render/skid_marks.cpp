/*
 * Lays tyre marks as numbered segments, each call extending the strip whose last number the caller
 * hands back. A short last segment is stretched in place, and otherwise a new one starts where it
 * ended. Numbers keep counting up, while the slots behind them are reused in a circle.
 */
#include "engine/render/skid_marks.h"

namespace skidline {
namespace {

constexpr int kRingSize = 1024;
constexpr float kLift = 0.03f;     // Above the road, which would otherwise show through.
constexpr float kShortest = 0.9f;  // A shorter segment is stretched in place of starting another.
constexpr float kLongest = 12;     // Beyond this the wheel was moved, not driven.
constexpr float kStandstill = 0.02f;

}  // namespace

int SkidMarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int previous) {
    if (std::isnan(intensity) || intensity < 0) return -1;

    Edge end{.center = position + normal * kLift, .opacity = std::min(intensity, 1.0f)};
    Segment next{end, end};
    Segment* last = TrySegment(previous);
    const float moved = last ? glm::distance(last->end.center, end.center) : 0;
    if (last && moved < kLongest) {
        if (moved < kStandstill) return previous;
        const bool stretches = glm::distance(last->start.center, last->end.center) < kShortest;
        next.start = stretches ? last->start : last->end;
        next.end.toSide = Normalized(glm::cross(normal, end.center - next.start.center)) * (width / 2);
        // The first segment of a strip had no direction yet. Its start now takes the end's, with
        // no opacity, so the mark fades in.
        if (next.start.toSide == Vec3(0)) next.start = {next.start.center, next.end.toSide, 0};
        if (stretches) {
            *last = next;
            return previous;
        }
    }

    if (laid < kRingSize) ring.emplace_back();
    ring[laid % kRingSize] = next;
    return laid++;
}

SkidMarks::Segment* SkidMarks::TrySegment(int number) {
    // After 1030 segments, numbers 6 to 1029 still exist. An older one, or -1, gives null and so
    // begins a new strip.
    const bool exists = number >= std::max(0, laid - kRingSize) && number < laid;
    return exists ? &ring[number % kRingSize] : nullptr;
}

}  // namespace skidline
