#pragma once

#include <array>
#include <memory>

#include "engine/physics/internal/convex.h"
#include "engine/render/mesh.h"

class btBvhTriangleMeshShape;
class btTriangleMesh;

namespace skidline::physics {

using Triangle = std::array<Vec3, 3>;

/// A mesh's triangles, placed in the world and quick to search. Both of their sides are solid.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    void Place(const Mat4& matrix);
    /// Appends the triangles that may reach into the box.
    void Collect(const Aabb& box, std::vector<Triangle>& found) const;
    std::optional<RayEntry> Intersect(const Ray& ray, float length) const;

private:
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;  ///< Null without triangles.
    Mat4 toWorld, toLocal;
};

}  // namespace skidline::physics
