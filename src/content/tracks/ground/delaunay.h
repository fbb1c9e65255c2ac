#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace skidline {

using TriangleIndices = std::array<int, 3>;

/// The Delaunay triangles of distinct points, each clockwise. Slivers on the convex hull may be left out.
std::vector<TriangleIndices> Triangulate(const std::vector<Vec2>& points);

}  // namespace skidline
