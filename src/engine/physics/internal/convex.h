#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/internal/lanes.h"

namespace skidline::physics {

/// Surfaces this near count as touching.
inline constexpr float kSkin = 0.04f;

/// A box by its corners, for quick rejection.
struct Aabb {
    Vec3 min, max;

    static Aabb Around(std::span<const Vec3> points);
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z &&
               min.y <= o.max.y && o.min.y <= max.y;
    }
    Aabb Grown(float by) const { return {min - by, max + by}; }
    Aabb Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Aabb Swept(Vec3 motion) const { return Union({min + motion, max + motion}); }
};

/// The corners of a polyhedron, and the loop of corners around each face.
struct Hull {
    std::vector<Vec3> corners;
    std::vector<std::vector<int>> faces;

    static Hull Around(std::span<const Vec3> points);
};

/// A sphere, box, hull or triangle in world space.
struct Convex {
    struct Plane {
        Vec3 normal;  ///< Outward.
        float offset = 0;

        float Height(Vec3 point) const { return glm::dot(normal, point) - offset; }
    };

    std::vector<Vec3> corners;  ///< A sphere has one, its centre.
    std::vector<Plane> planes;  ///< One for each face.
    std::span<const std::vector<int>> faces;
    float radius = 0;
    Aabb bounds;
    /// Of a triangle, an edge to a lane, from each corner to the next: the direction out from the triangle,
    /// square to the edge in its plane and as long as the edge, by axis; the corner the edge starts from, by
    /// axis; and the direction's length squared. A ball or box is often tested against all three at once.
    struct EdgeLanes {
        Lanes outwardX, outwardY, outwardZ;
        Lanes fromX, fromY, fromZ;
        Lanes outwardSquared;
    } edges;

    void SetSphere(Vec3 center, float sphereRadius) {
        corners.resize(1);
        corners.front() = center;
        planes.clear();
        faces = {};
        radius = sphereRadius;
        bounds = {center - radius, center + radius};
    }
    void SetBox(const Mat4& toWorld, Vec3 center, Vec3 size);
    /// The hull must outlive this.
    void SetHull(const Mat4& toWorld, const Hull& hull);
    void SetTriangle(std::span<const Vec3, 3> points);

    bool IsSphere() const { return faces.empty(); }
    bool IsTriangle() const { return faces.size() == 2; }
    /// Made by `SetBox`: corner 0 and the corners 1, 2 and 4 along its edges, and faces in opposite pairs.
    bool IsBox() const;
    /// The nearest point on the surface of a polyhedron; nothing from inside it.
    std::optional<Vec3> ClosestPoint(Vec3 from) const;
    /// As `ClosestPoint`, for a point that the test of which side of each edge it lies on, for every face,
    /// surely puts inside: the point right below or above it on the face it lies above.
    std::optional<Vec3> ClosestPointWithinEdges(Vec3 from) const;
    /// As `ClosestPoint`, to the bit, for a triangle: its three edges are tried at once.
    std::optional<Vec3> ClosestPointOnTriangle(Vec3 from) const;
};

struct RayEntry {
    float distance = 0;
    Vec3 normal;
};

/// The bounds of the box that `Convex::SetBox` makes, for a fraction of the work of making it.
Aabb BoxBounds(const Mat4& toWorld, Vec3 center, Vec3 size);

/// Where the ray enters the shape; nothing when it starts inside.
std::optional<RayEntry> Intersect(const Convex& shape, const Ray& ray, float length);

}  // namespace skidline::physics
