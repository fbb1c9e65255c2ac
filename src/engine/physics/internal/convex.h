#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/internal/lanes.h"
#include "engine/physics/internal/small_list.h"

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

    /// Of a triangle, an edge to a lane, from each corner to the next: the direction out from the triangle,
    /// square to the edge in its plane and as long as the edge, by axis; the corner the edge starts from, by
    /// axis; and the direction's length squared. A ball or box is often tested against all three at once.
    struct EdgeLanes {
        Lanes outwardX, outwardY, outwardZ;
        Lanes fromX, fromY, fromZ;
        Lanes outwardSquared;
    };
    /// Of a box, its corners four to a lane by axis: corners 0 to 3 in the first of each pair, 4 to 7 in the
    /// second. Each is measured against a face of another shape at once.
    struct CornerLanes {
        std::array<Lanes, 2> x, y, z;
    };
    /// A shape is a triangle or a box, or neither, so the two share their room; `SetTriangle` and `SetBox`
    /// each fill their own, and only theirs is read.
    union {
        EdgeLanes edges;
        CornerLanes boxCorners;
    };
    // What the search for contacts reads of every triangle near a shape lies together in a few cache lines:
    // its edges, its bounds and its planes.
    Aabb bounds;
    float radius = 0;
    SmallList<Plane, 6> planes;  ///< One for each face; a box has six.
    std::span<const std::vector<int>> faces;
    SmallList<Vec3, 8> corners;  ///< A sphere has one, its centre; a box eight.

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
    /// As `ClosestPoint`, to the bit, for a triangle: its three edges are tried at once. With `withinEdges`,
    /// for a point that the test of which side of each edge it lies on surely puts inside, that test is left
    /// out: it is the point right below or above it. Inline, as the search for a ball's contacts asks it of
    /// every triangle under a wheel.
    std::optional<Vec3> ClosestPointOnTriangle(Vec3 from, bool withinEdges = false) const;
};

inline std::optional<Vec3> Convex::ClosestPointOnTriangle(Vec3 from, bool withinEdges) const {
    // Of each face, by lane, the corners that its edges run from and to, in the order that `ClosestPoint`
    // walks them: from the face's last corner on.
    struct Walk {
        IntLanes from, to;
    };
    constexpr std::array<Walk, 2> kWalks{{{{2, 0, 1, 3}, {0, 1, 2, 3}}, {{0, 2, 1, 3}, {2, 1, 0, 3}}}};
    // Each lane does for its edge what `ClosestPoint` does, in the same order; only the choice of the nearest
    // is left to the walk over the lanes.
    std::optional<Vec3> closest;
    float least = 0;
    for (size_t face = 0; face < 2; ++face) {
        const Plane& plane = planes[face];
        const float height = plane.Height(from);
        if (height <= 0) continue;
        if (withinEdges) return from - plane.normal * height;
        const Walk& walk = kWalks[face];
        const Lanes ax = Shuffled(edges.fromX, walk.from), ay = Shuffled(edges.fromY, walk.from),
                    az = Shuffled(edges.fromZ, walk.from);
        const Lanes ex = Shuffled(edges.fromX, walk.to) - ax, ey = Shuffled(edges.fromY, walk.to) - ay,
                    ez = Shuffled(edges.fromZ, walk.to) - az;
        const Lanes dx = from.x - ax, dy = from.y - ay, dz = from.z - az;
        const Vec3 normal = plane.normal;
        const Lanes side = ((ey * dz - dy * ez) * normal.x + (ez * dx - dz * ex) * normal.y) +
                           (ex * dy - dx * ey) * normal.z;
        const IntLanes outside = side < 0;
        if (!(outside[0] | outside[1] | outside[2])) return from - normal * height;
        const Lanes along = (dx * ex + dy * ey) + dz * ez, squaredEdge = (ex * ex + ey * ey) + ez * ez;
        const Lanes share = Min(Max(along / Max(squaredEdge, Lanes{} + 1e-12f), Lanes{}), Lanes{} + 1);
        const Lanes px = ax + ex * share, py = ay + ey * share, pz = az + ez * share;
        const Lanes ox = from.x - px, oy = from.y - py, oz = from.z - pz;
        const Lanes squared = (ox * ox + oy * oy) + oz * oz;
        for (int edge = 0; edge < 3; ++edge) {
            if (outside[edge] && (!closest || squared[edge] < least)) {
                closest = Vec3(px[edge], py[edge], pz[edge]), least = squared[edge];
            }
        }
    }
    return closest;
}

struct RayEntry {
    float distance = 0;
    Vec3 normal;
};

/// The bounds of the box that `Convex::SetBox` makes, for a fraction of the work of making it.
Aabb BoxBounds(const Mat4& toWorld, Vec3 center, Vec3 size);

/// Where the ray enters the shape; nothing when it starts inside.
std::optional<RayEntry> Intersect(const Convex& shape, const Ray& ray, float length);

}  // namespace skidline::physics
