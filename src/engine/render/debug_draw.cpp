/*
 * Collects line segments in storage that belongs to the current world, for the renderer to read
 * through `Segments`. Spheres are built from circles and circles from lines, so everything ends in
 * `Line`, which drops its input while drawing is hidden. The list empties at each input phase.
 */
#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/scene/world.h"

namespace skidline::DebugDraw {
namespace {

struct Lines {
    Lines() {
        // The callback holds `this`, so the object must stay at its address for as long as the
        // world may call it.
        World::Current().OnPhase(Phase::Input, [this] { segments.clear(); });
    }

    std::vector<Segment> segments;
    bool visible = false;
};

Lines& CurrentLines() {
    return World::Current().Local<Lines>();
}

void Circle(Vec3 center, Vec3 spoke, Vec3 nextSpoke, Color color) {
    constexpr int kSides = 16;
    const auto corner = [&](int index) {
        const float angle = 2 * kPi * static_cast<float>(index) / kSides;
        return center + spoke * std::cos(angle) + nextSpoke * std::sin(angle);
    };
    // The last side ends at corner 16, a full turn, which closes the circle.
    for (int side = 0; side < kSides; ++side) Line(corner(side), corner(side + 1), color);
}

}  // namespace

void SetVisible(bool visible) {
    CurrentLines().visible = visible;
}

void Line(Vec3 from, Vec3 to, Color color) {
    if (Lines& lines = CurrentLines(); lines.visible) lines.segments.push_back({from, to, color});
}

void Sphere(Vec3 center, float radius, Color color, bool solid) {
    if (!CurrentLines().visible) return;
    Circle(center, kRight * radius, kForward * radius, color);
    // Each upright circle passes through both poles, so half a turn covers the sphere: 12 stand 15
    // degrees apart, 2 stand 90 apart.
    const int meridians = solid ? 12 : 2;
    for (int index = 0; index < meridians; ++index) {
        const Quat turn = AngleAxis(180.0f * static_cast<float>(index) / static_cast<float>(meridians), kUp);
        Circle(center, turn * kRight * radius, kUp * radius, color);
    }
}

std::span<const Segment> Segments() {
    return CurrentLines().segments;
}

}  // namespace skidline::DebugDraw
