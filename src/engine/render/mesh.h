#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace skidline {

/// Vertex-coloured triangles. A triangle (a, b, c) faces along cross(b - a, c - a): clockwise from the front.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< One for each position.
    std::vector<Color> colors;  ///< One for each position.
    std::vector<std::uint32_t> indices;

    Bounds bounds;
    bool isDynamic = false;  ///< A hint that its vertices will change.
    unsigned revision = 0;   ///< Tells the renderer that its copy is out of date.

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// Averages the faces around each vertex, so triangles that share none stay flat.
    void RecalculateNormals();
    /// Call after any change: recomputes the bounds and moves the revision on.
    void Commit();
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace skidline
