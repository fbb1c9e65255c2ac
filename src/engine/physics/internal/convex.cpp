/*
 * Turns spheres, boxes, hulls and triangles into world-space corners, outward planes and corner
 * loops, and answers closest-point and ray queries on them. A setter fills a `Convex` and the
 * queries then only read it, so one must run first. Face i owns both `planes[i]` and `faces[i]`,
 * and the setters fill the two in the same order. `faces` merely views its loops, either the
 * constant tables here or the caller's hull, and also tells the kinds of shape apart.
 */
#include "engine/physics/internal/convex.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/lanes.h"

namespace skidline::physics {
namespace {

// A box's corner has bit 0 set on +x, bit 1 on +y and bit 2 on +z.
const std::vector<std::vector<int>> kBoxFaces{{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                                              {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
// The same corners wound both ways, which makes a triangle a solid of no thickness with a front
// and a back. `ClosestPointOnTriangle` has these loops written into its table of walks, so the two
// must change together.
const std::vector<std::vector<int>> kTriangleFaces{{0, 1, 2}, {2, 1, 0}};

Convex::Plane PlaneThrough(Vec3 point, Vec3 normal) {
    return {normal, glm::dot(normal, point)};
}

/// Loops run so that the cross product of two successive edges points outward.
Convex::Plane PlaneOf(std::span<const Vec3> corners, const std::vector<int>& loop) {
    // The cross products of the fan add up to twice the face's area along its normal. A loop
    // without area has no direction to normalize and takes `kUp` rather than dividing by zero.
    const Vec3& first = corners[loop[0]];
    Vec3 area;
    for (size_t i = 2; i < loop.size(); ++i)
        area += glm::cross(corners[loop[i - 1]] - first, corners[loop[i]] - first);
    const float length = glm::length(area);
    return PlaneThrough(first, length > 0 ? area / length : kUp);
}

// With a = (0, 0, 0), b = (4, 0, 0) and from = (1, 3, 0) the share is 4 / 16, giving (1, 0, 0).
// The floor under the divisor makes an edge of no length yield `a`.
Vec3 ClosestOnSegment(Vec3 from, Vec3 a, Vec3 b) {
    const Vec3 edge = b - a;
    return a + edge * Clamp01(glm::dot(from - a, edge) / std::max(glm::dot(edge, edge), 1e-12f));
}

// Faces that the point is not in front of are skipped, so a point inside or exactly on the surface
// finds nothing. Straight above a face, its foot there is the answer at once; otherwise the
// nearest point on the edges it lies beyond wins.
std::optional<Vec3> ClosestOnSurface(const Convex& shape, Vec3 from) {
    std::optional<Vec3> closest;
    float least = 0;
    for (size_t face = 0; face < shape.faces.size(); ++face) {
        const Convex::Plane& plane = shape.planes[face];
        const float height = plane.Height(from);
        if (height <= 0) continue;
        bool aboveFace = true;
        // Starting from the last corner closes the loop. `ClosestPointOnTriangle` promises the
        // same result to the bit, so the order of edges and of arithmetic matters here.
        Vec3 a = shape.corners[shape.faces[face].back()];
        for (const int corner : shape.faces[face]) {
            const Vec3 b = shape.corners[corner];
            if (glm::dot(glm::cross(b - a, from - a), plane.normal) < 0) {
                aboveFace = false;
                const Vec3 point = ClosestOnSegment(from, a, b);
                const float squared = glm::dot(from - point, from - point);
                if (!closest || squared < least) closest = point, least = squared;
            }
            a = b;
        }
        if (aboveFace) return from - plane.normal * height;
    }
    return closest;
}

/// What a box's bounds and its outline both start from: its middle and half edges in world space.
struct BoxFrame {
    BoxFrame(const Mat4& toWorld, Vec3 center, Vec3 size)
        : axes{LanesOf(toWorld[0]), LanesOf(toWorld[1]), LanesOf(toWorld[2])},
          middle(PointToWorld(toWorld, center)),
          halves{axes[0] * (size.x / 2), axes[1] * (size.y / 2), axes[2] * (size.z / 2)},
          extents((Abs(halves[0]) + Abs(halves[1])) + Abs(halves[2])) {}

    // Members initialize in the order declared: `halves` reads `axes`, and `extents` reads
    // `halves`.
    std::array<Lanes, 3> axes;
    Lanes middle;
    std::array<Lanes, 3> halves;
    // Half the size of the world bounds. A 2 by 2 square turned by 45 degrees has half edges of
    // about 0.71 on both axes, which add up to 1.41.
    Lanes extents;
};

// The direction must have unit length. For a centre 10 ahead and radius 2, half the chord squared
// is 4 - 100 + 100 = 4, so the ray enters at 10 - 2 = 8. From inside, the entry lies behind the
// origin and nothing is returned.
std::optional<RayEntry> IntersectSphere(Vec3 center, float radius, const Ray& ray, float length) {
    const Vec3 toCenter = center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    const float halfChordSquared = radius * radius - glm::dot(toCenter, toCenter) + along * along;
    if (halfChordSquared < 0) return std::nullopt;
    const float distance = along - std::sqrt(halfChordSquared);
    if (distance < 0 || distance > length) return std::nullopt;
    return RayEntry{distance, Normalized(ray.direction * distance - toCenter)};
}

}  // namespace

// Needs at least one point, as the first one seeds the box.
Aabb Aabb::Around(std::span<const Vec3> points) {
    Aabb box{points.front(), points.front()};
    for (const Vec3& point : points.subspan(1)) box = box.Union({point, point});
    return box;
}

Hull Hull::Around(std::span<const Vec3> points) {
    Hull hull;
    if (points.empty()) return hull;
    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    for (int i = 0; i < computer.vertices.size(); ++i)
        hull.corners.push_back(FromBullet(computer.vertices[i]));
    for (int i = 0; i < computer.faces.size(); ++i) {
        std::vector<int> loop;
        const auto* first = &computer.edges[computer.faces[i]];
        // `edge` equals `first` at the outset, so the empty loop is what lets the first pass run.
        for (const auto* edge = first; loop.empty() || edge != first; edge = edge->getNextEdgeOfFace()) {
            loop.push_back(edge->getSourceVertex());
        }
        if (loop.size() >= 3) hull.faces.push_back(std::move(loop));
    }
    return hull;
}

Aabb BoxBounds(const Mat4& toWorld, Vec3 center, Vec3 size) {
    const BoxFrame box(toWorld, center, size);
    return {ToVec3(box.middle - box.extents), ToVec3(box.middle + box.extents)};
}

void Convex::SetBox(const Mat4& toWorld, Vec3 center, Vec3 size) {
    const BoxFrame box(toWorld, center, size);
    const Lanes middle = box.middle, y = box.halves[1], z = box.halves[2];
    Lanes x = box.halves[0];
    bounds = {ToVec3(middle - box.extents), ToVec3(middle + box.extents)};
    // The loops in `kBoxFaces` wind outward only if x, y and z are right-handed. Negating x swaps
    // the corners in pairs but leaves the box the same.
    if (glm::dot(ToVec3(x), glm::cross(ToVec3(y), ToVec3(z))) < 0) x = -x;  // Mirrored.

    // Each corner is middle + x + y + z with signs by its bits, summed in that order; corners share the sums.
    corners.resize(8);
    Vec3* corner = corners.data();
    for (const int alongX : {0, 1}) {
        const Lanes sum = alongX ? middle + x : middle - x, low = sum - y, high = sum + y;
        corner[alongX] = ToVec3(low - z);
        corner[alongX | 4] = ToVec3(low + z);
        corner[alongX | 2] = ToVec3(high - z);
        corner[alongX | 6] = ToVec3(high + z);
    }
    for (size_t i = 0; i < 8; ++i) {
        boxCorners.x[i / 4][i % 4] = corner[i].x;
        boxCorners.y[i / 4][i % 4] = corner[i].y;
        boxCorners.z[i / 4][i % 4] = corner[i].z;
    }
    planes.resize(6);
    const std::array halves{x, y, z};
    for (size_t axis = 0; axis < 3; ++axis) {
        // Taken from the axis, not the half edge, so that a box of no thickness still has a
        // normal. The plus face comes first, as in `kBoxFaces`.
        const Lanes normal = NormalizedLanes(box.axes[axis]);
        const Lanes outward = Dot(normal, halves[axis]) < 0 ? -normal : normal;
        planes[2 * axis] = {ToVec3(outward), Dot(outward, middle + halves[axis])};
        planes[2 * axis + 1] = {ToVec3(-outward), Dot(-outward, middle - halves[axis])};
    }
    faces = kBoxFaces;
    radius = 0;
}

// Compares the table's address, so a hull shaped like a box does not count.
bool Convex::IsBox() const {
    return faces.data() == kBoxFaces.data();
}

void Convex::SetHull(const Mat4& toWorld, const Hull& hull) {
    // A hull without faces becomes a point at the matrix's origin.
    if (hull.faces.empty()) return SetSphere(Vec3(toWorld[3]), 0);
    corners.clear();
    for (const Vec3& corner : hull.corners) corners.emplace_back(toWorld * Vec4(corner, 1));
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    planes.clear();
    for (const auto& loop : hull.faces) {
        const Plane plane = PlaneOf(corners, loop);
        planes.push_back(mirrored ? Plane{-plane.normal, -plane.offset} : plane);
    }
    faces = hull.faces;
    radius = 0;
    bounds = Aabb::Around(corners);
}

void Convex::SetTriangle(std::span<const Vec3, 3> points) {
    corners.assign(points.begin(), points.end());
    const Plane front = PlaneOf(points, kTriangleFaces[0]);
    planes = {front, {-front.normal, -front.offset}};
    // Also makes `edges` the union's active member and zeroes the unused fourth lane.
    edges = EdgeLanes();
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 outward = glm::cross(points[i == 2 ? 0 : i + 1] - points[i], front.normal);
        edges.outwardX[i] = outward.x;
        edges.outwardY[i] = outward.y;
        edges.outwardZ[i] = outward.z;
        edges.fromX[i] = points[i].x;
        edges.fromY[i] = points[i].y;
        edges.fromZ[i] = points[i].z;
        edges.outwardSquared[i] = glm::dot(outward, outward);
    }
    faces = kTriangleFaces;
    radius = 0;
    bounds = Aabb::Around(points);
}

std::optional<Vec3> Convex::ClosestPoint(Vec3 from) const {
    return ClosestOnSurface(*this, from);
}

// Each plane faced from outside pushes the entry later, and each one left from inside pulls the
// exit nearer. For a box from x = 4 to 6 and a ray from 0 along +x, the entry is 4 and the exit 6;
// with a length of 3 the exit is 3, before the entry, so it misses.
std::optional<RayEntry> Intersect(const Convex& shape, const Ray& ray, float length) {
    if (shape.IsSphere()) return IntersectSphere(shape.corners[0], shape.radius, ray, length);
    std::optional<RayEntry> entry;
    float exit = length;
    for (const Convex::Plane& plane : shape.planes) {
        const float height = plane.Height(ray.origin);
        const float climb = glm::dot(plane.normal, ray.direction);
        if (height >= 0) {
            // In front of this plane and not approaching it, the ray can never get behind it.
            if (climb >= 0) return std::nullopt;
            if (!entry || height / -climb > entry->distance) entry = RayEntry{height / -climb, plane.normal};
        } else if (climb > 0) {
            exit = std::min(exit, -height / climb);
        }
    }
    return entry && entry->distance <= exit ? entry : std::nullopt;
}

}  // namespace skidline::physics
