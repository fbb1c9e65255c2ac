#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/math.h"

/// Lines that last one frame. They are drawn only after `SetVisible(true)`, and cost nothing otherwise.
namespace skidline::DebugDraw {

void SetVisible(bool visible);
void Line(Vec3 from, Vec3 to, Color color);
void Sphere(Vec3 center, float radius, Color color, bool solid);

struct Segment {
    Vec3 from, to;
    Color color;
};

/// This frame's lines, for the renderer.
std::span<const Segment> Segments();

}  // namespace skidline::DebugDraw
