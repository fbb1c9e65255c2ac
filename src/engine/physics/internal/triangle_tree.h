#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/physics/internal/convex.h"
#include "engine/render/mesh.h"

class btBvhTriangleMeshShape;
class btQuantizedBvh;
class btTriangleMesh;

namespace skidline::physics {

using Triangle = std::array<Vec3, 3>;

/// What the crossing test works out from the triangle alone, kept with a triangle that rays often test.
struct TrianglePlane {
    Vec3 normal;          ///< Twice the triangle's area long.
    float offset = 0;     ///< Of the plane, along the normal.
    float tolerance = 0;  ///< The least that an edge test may give for a crossing just outside the edge.
};
TrianglePlane PlaneOf(const Triangle& corners);

/// Where the segment from `from` to `to` crosses the triangle, as a fraction of the segment, with the
/// triangle's unit normal turned to face `from`. Nothing when it misses or crosses no nearer than `nearest`.
/// A crossing just outside an edge still hits while the sliver between it and the edge has at most a
/// ten-thousandth of the triangle's area, so that a ray down the seam between two triangles finds one.
std::optional<RayEntry> CrossTriangle(const Triangle& corners, const TrianglePlane& plane, Vec3 from, Vec3 to,
                                      float nearest = 1);
inline std::optional<RayEntry> CrossTriangle(const Triangle& corners, Vec3 from, Vec3 to, float nearest = 1) {
    return CrossTriangle(corners, PlaneOf(corners), from, to, nearest);
}

/// Turns boxes into a tree's coarse cells, as the tree's own `quantizeWithClamp` does, with its arithmetic in
/// its order; but each box's three axes and both of its corners at once, four lanes at a time, which gives
/// each lane the bits that the one at a time would.
class CellQuantizer {
public:
    using Cell = std::array<std::uint16_t, 3>;

    CellQuantizer() = default;
    explicit CellQuantizer(const btQuantizedBvh& bvh);

    /// The cells of the corners of a box in the tree's own axes, as `LanesOf` gives them: the low one rounded
    /// down to even, the high one up to odd, each clamped into the tree's bounds first.
    void Quantize(Lanes min, Lanes max, Cell& low, Cell& high) const;

private:
    Lanes least{}, most{}, scale{};  ///< The tree's bounds and cells per unit; the fourth lane is unused.
};

/// A mesh's triangles, placed in the world and quick to search. Both of their sides are solid.
///
/// A car asks about much the same box step after step, so each search is made for a somewhat larger box and
/// kept; a later box that lies within it is answered from the kept triangles, in the same order and with the
/// same triangles as a search of its own would give.
class TriangleTree {
public:
    class Near;

    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    void Place(const Mat4& matrix);
    /// Appends the triangles that may reach into the box, in world space. They last until the next call or
    /// `Place`.
    void Collect(const Aabb& box, std::vector<const Convex*>& found) const;
    /// As `Collect`, for one who asks about much the same box step after step, as a body does, and keeps
    /// `near` for it: a box within the last one it was filled for is answered from its few triangles.
    void Collect(const Aabb& box, std::vector<const Convex*>& found, Near& near) const;
    std::optional<RayEntry> Intersect(const Ray& ray, float length) const;
    /// Whether `Intersect` would find a crossing; stops at the first. One who casts much the same ray step
    /// after step, as a car down to the road, may name itself as `asker`: the triangle that its last ray
    /// crossed is tried first, and when this ray crosses it too, the answer is known.
    bool Crosses(const Ray& ray, float length, const void* asker = nullptr) const;

private:
    /// A box in the tree's own coarse units, as it compares boxes.
    struct Cells {
        std::array<std::uint16_t, 3> min, max;

        bool Overlaps(const Cells& o) const;
        bool Contains(const Cells& o) const;
    };
    /// What a ray's test of a triangle reads.
    struct Facet {
        Cells cells;  ///< The triangle's.
        Triangle local;
        TrianglePlane plane;  ///< Of `local`.
    };
    struct Kept : Facet {
        Convex triangle;  ///< In the world.
    };
    /// The triangle that an asker's last ray crossed. It stays a triangle of the mesh, in the mesh's own
    /// axes, wherever the mesh is placed; and it answers only a ray that crosses it, so one kept for an
    /// asker long gone whose address another has taken costs a test and changes nothing.
    struct Crossed {
        const void* asker;
        Facet facet;
    };
    /// What a search of a box found.
    struct Search {
        Cells cells;
        /// What it found are the first `count`, in the tree's order. Those after them are kept for their
        /// room: a search is made anew many times a race, and each triangle holds lists of its own.
        std::vector<Kept> kept;
        size_t count = 0;
        /// Told apart from every other filling of any tree's searches, so that what was kept from one
        /// is never read once it has gone.
        std::uint64_t filling = 0;

        std::span<const Kept> Found() const { return {kept.data(), count}; }
    };

    /// The box, in the mesh's own axes.
    Bounds LocalBounds(const Aabb& box) const;
    Cells CellsOf(const Aabb& box) const;
    Search& SearchAround(const Cells& cells, const Aabb& box) const;
    /// The kept search that `near` was filled from, while it holds what it was filled with.
    const Search* SearchOf(const Near& near) const;
    /// Whether `near` still holds what a kept search found within cells that hold these.
    bool Holds(const Near& near, const Cells& cells) const;
    /// Fills `near` from a kept search for a box a little larger than this one.
    void Refill(Near& near, const Aabb& box) const;
    /// The nearest crossing as a fraction of the ray, in the mesh's own axes; or with `stopAtFirst`, the
    /// first found.
    std::optional<RayEntry> Cross(const Ray& ray, float length, bool stopAtFirst,
                                  const void* asker = nullptr) const;
    void RememberCrossed(const void* asker, const Facet& facet) const;

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;  ///< Null without triangles.
    CellQuantizer quantizer;                       ///< The tree's.
    std::vector<Cells> cellsOf;                    ///< By triangle.
    Mat4 toWorld, toLocal;
    bool modelledInPlace = false;          ///< Placed with no move, turn or scale.
    mutable std::vector<Search> searches;  ///< Forgotten when the mesh moves.
    mutable size_t nextSearch = 0;         ///< The one to replace when none fits.
    /// By a coarse stretch of the ground, the search that last answered a box there, to be tried first: a
    /// body asks about much the same place step after step. Any kept search that holds a box gives the same
    /// answer.
    mutable std::array<std::uint8_t, 64> lastAnswer{};
    mutable std::vector<Crossed> lastCrossed;
    mutable size_t nextCrossed = 0;  ///< The one to replace when a new asker comes and all are taken.
};

/// The triangles of one of a tree's kept searches that meet a box a little larger than the one asked about,
/// in the tree's order. Any box within it meets only those of them, and the same ones as a search of its own
/// would find; the next box asked about is mostly within it, and is tested against a few triangles rather
/// than all that the search kept. It holds only while that search does, whichever tree it was filled by.
class TriangleTree::Near {
    friend class TriangleTree;

    Cells cells{};
    size_t search = 0;
    std::uint64_t filling = 0;  ///< Of the search; none is ever 0.
    std::vector<const Kept*> kept;
};

}  // namespace skidline::physics
