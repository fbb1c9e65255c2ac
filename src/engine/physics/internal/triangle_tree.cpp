#include "engine/physics/internal/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/internal/bullet_math.h"

namespace skidline::physics {
namespace {

/// How much larger than the box asked about a search is made, in world units: a car at full speed stays
/// within it for about a dozen steps, and the rays from a car down to the ground, which reach some 14 below
/// it, fall within the search made for the car and need none of their own. The tree's search costs little
/// more for it; at 12, nearly four times as many searches were made in a race.
constexpr float kSearchMargin = 16;
/// Enough for the cars and a handful of debris near one mesh.
constexpr size_t kSearchesKept = 16;
/// How much larger than the box asked about an asker's `Near` is filled for: a car at full speed stays within
/// it for a few steps, and it holds a handful of triangles of a level's mesh.
constexpr float kNearMargin = 6;
/// Counts the fillings of all trees' searches, which are made on the main thread only.
std::uint64_t fillings = 0;
/// Enough for the cars.
constexpr size_t kCrossedKept = 16;

Vec3 Transformed(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

template <class Kept>
struct Collector : btTriangleCallback {
    Collector(const Mat4& matrix, std::vector<Kept>& list) : toWorld(matrix), found(list) {}

    void processTriangle(btVector3* corners, int /*part*/, int index) override {
        Kept& kept = found.emplace_back();
        kept.index = index;
        for (size_t i = 0; i < 3; ++i) {
            kept.local[i] = FromBullet(corners[i]);
            kept.triangle[i] = Transformed(toWorld, kept.local[i]);
        }
    }

    const Mat4& toWorld;
    std::vector<Kept>& found;
};

/// The tree keeps its quantisation to itself, but lets a class built on it read it.
struct QuantizationOf : btQuantizedBvh {
    static const btVector3& Least(const btQuantizedBvh& bvh) { return bvh.*&QuantizationOf::m_bvhAabbMin; }
    static const btVector3& Most(const btQuantizedBvh& bvh) { return bvh.*&QuantizationOf::m_bvhAabbMax; }
    static const btVector3& Scale(const btQuantizedBvh& bvh) {
        return bvh.*&QuantizationOf::m_bvhQuantization;
    }
};

struct Indexed {
    int index = 0;
    Triangle local, triangle;
};

/// The nearest crossing among the triangles that it is offered, whether by the tree's walk or by ours.
struct NearestCrossing : btTriangleCallback {
    NearestCrossing(Vec3 start, Vec3 end) : from(start), to(end) {}

    std::optional<RayEntry> Cross(const Triangle& corners, const TrianglePlane& plane) const {
        return CrossTriangle(corners, plane, from, to, nearest ? nearest->distance : 1);
    }
    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        const Triangle triangle{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])};
        if (const auto entry = Cross(triangle, PlaneOf(triangle))) nearest = entry;
    }

    Vec3 from, to;
    std::optional<RayEntry> nearest;  ///< With the distance as a fraction of the segment.
};

}  // namespace

// The plane's distances and the edge tests are left unnormalised, as the normal's length cancels out of the
// crossing and scales the tolerance with the triangle; the order of the operations is kept as written, as
// each one rounds.
TrianglePlane PlaneOf(const Triangle& corners) {
    const auto& [a, b, c] = corners;
    const Vec3 normal = glm::cross(b - a, c - a);
    return {normal, glm::dot(a, normal), glm::dot(normal, normal) * -0.0001f};
}

std::optional<RayEntry> CrossTriangle(const Triangle& corners, const TrianglePlane& plane, Vec3 from, Vec3 to,
                                      float nearest) {
    const auto& [a, b, c] = corners;
    const auto& [normal, offset, tolerance] = plane;
    const float fromAbove = glm::dot(normal, from) - offset, toAbove = glm::dot(normal, to) - offset;
    // Both ends on one side, or one in the plane: no crossing.
    if (fromAbove * toAbove >= 0) return std::nullopt;
    const float fraction = fromAbove / (fromAbove - toAbove);
    if (!(fraction < nearest)) return std::nullopt;
    const Vec3 point = from * (1 - fraction) + to * fraction;
    const Vec3 toA = a - point, toB = b - point, toC = c - point;
    const auto within = [&](Vec3 first, Vec3 second) {
        return glm::dot(glm::cross(first, second), normal) >= tolerance;
    };
    if (!within(toA, toB) || !within(toB, toC) || !within(toC, toA)) return std::nullopt;
    const Vec3 unit = normal * (1 / std::sqrt(glm::dot(normal, normal)));
    return RayEntry{fraction, fromAbove <= 0 ? -unit : unit};
}

CellQuantizer::CellQuantizer(const btQuantizedBvh& bvh) {
    const auto lanes = [](const btVector3& v) { return Lanes{v.x(), v.y(), v.z(), 0}; };
    least = lanes(QuantizationOf::Least(bvh));
    most = lanes(QuantizationOf::Most(bvh));
    scale = lanes(QuantizationOf::Scale(bvh));
}

void CellQuantizer::Quantize(Lanes min, Lanes max, Cell& low, Cell& high) const {
    // Clamped as `btVector3::setMax` and then `setMin` do it, then moved to the bounds' low corner and
    // scaled. A float becomes a cell by truncation to a whole number, in a lane as on its own.
    const auto scaled = [&](Lanes point) {
        point = point < least ? least : point;
        point = most < point ? most : point;
        return (point - least) * scale;
    };
    const IntLanes lowCells = __builtin_convertvector(scaled(min), IntLanes) & 0xfffe;
    const IntLanes highCells = __builtin_convertvector(scaled(max) + 1.0f, IntLanes) | 1;
    for (size_t i = 0; i < 3; ++i) {
        low[i] = static_cast<std::uint16_t>(lowCells[i]);
        high[i] = static_cast<std::uint16_t>(highCells[i]);
    }
}

TriangleTree::TriangleTree(const Mesh& mesh) : triangles(std::make_unique<btTriangleMesh>()) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return ToBullet(mesh.positions.at(mesh.indices[i + k])); };
        const btVector3 a = corner(0), b = corner(1), c = corner(2);
        const bool hasArea = (b - a).cross(c - a).length2() > 1e-10f;
        if (hasArea) triangles->addTriangle(a, b, c);
    }
    if (triangles->getNumTriangles() == 0) return;
    tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    quantizer = CellQuantizer(*tree->getOptimizedBvh());
    cellsOf.resize(static_cast<size_t>(triangles->getNumTriangles()));
    // The array has room to spare; the root's escape index counts the nodes in use.
    const auto& nodes = tree->getOptimizedBvh()->getQuantizedNodeArray();
    const int used = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    for (int i = 0; i < used; ++i) {
        const btQuantizedBvhNode& node = nodes[i];
        if (!node.isLeafNode()) continue;
        Cells& cells = cellsOf.at(static_cast<size_t>(node.getTriangleIndex()));
        std::copy_n(node.m_quantizedAabbMin, 3, cells.min.begin());
        std::copy_n(node.m_quantizedAabbMax, 3, cells.max.begin());
    }
}

// The tree's own test: its search visits a triangle exactly when this holds, as a node's cells hold those
// of all below it. A box within another thus finds some of the same triangles, in the same order.
bool TriangleTree::Cells::Overlaps(const Cells& o) const {
    return min[0] <= o.max[0] && max[0] >= o.min[0] && min[2] <= o.max[2] && max[2] >= o.min[2] &&
           min[1] <= o.max[1] && max[1] >= o.min[1];
}

bool TriangleTree::Cells::Contains(const Cells& o) const {
    for (size_t i = 0; i < 3; ++i) {
        if (o.min[i] < min[i] || o.max[i] > max[i]) return false;
    }
    return true;
}

Bounds TriangleTree::LocalBounds(const Aabb& box) const {
    const Bounds world = Bounds::FromCorners(box.min, box.max);
    // A level's meshes mostly stand where they were modelled. Then the change of axes would give the same
    // bounds but for the sign of a zero, which the cells do not tell apart.
    return modelledInPlace ? world : world.Transformed(toLocal);
}

TriangleTree::Cells TriangleTree::CellsOf(const Aabb& box) const {
    Cells cells;
    if (modelledInPlace) {
        // `LocalBounds` then gives the box's own corners by way of its middle and half its size, here worked
        // out for the three axes at once.
        const Lanes min = LanesOf(box.min), max = LanesOf(box.max);
        const Lanes middle = (min + max) / 2.0f, half = (max - min) / 2.0f;
        quantizer.Quantize(middle - half, middle + half, cells.min, cells.max);
    } else {
        const Bounds local = LocalBounds(box);
        quantizer.Quantize(LanesOf(local.Min()), LanesOf(local.Max()), cells.min, cells.max);
    }
    return cells;
}

TriangleTree::Search& TriangleTree::SearchAround(const Cells& cells, const Aabb& box) const {
    // Stretches of 4,096 cells: on a level's mesh, a good deal wider than a search, and crossed by a car in a
    // few seconds.
    std::uint8_t& last = lastAnswer[(cells.min[0] >> 12 & 7) | (cells.min[2] >> 12 & 7) << 3];
    if (last < searches.size() && searches[last].cells.Contains(cells)) return searches[last];
    for (size_t i = 0; i < searches.size(); ++i) {
        if (searches[i].cells.Contains(cells)) return searches[last = static_cast<std::uint8_t>(i)];
    }
    if (searches.size() < kSearchesKept) searches.emplace_back();
    last = static_cast<std::uint8_t>(nextSearch++ % searches.size());
    Search& search = searches[last];
    search.filling = ++fillings;
    const Aabb wider = box.Grown(kSearchMargin);
    search.cells = CellsOf(wider);
    const Bounds local = LocalBounds(wider);
    static thread_local std::vector<Indexed> found;
    found.clear();
    Collector collector(toWorld, found);
    tree->processAllTriangles(&collector, ToBullet(local.Min()), ToBullet(local.Max()));
    if (search.kept.size() < found.size()) search.kept.resize(found.size());
    search.count = found.size();
    for (size_t i = 0; i < found.size(); ++i) {
        Kept& kept = search.kept[i];
        kept.cells = cellsOf.at(static_cast<size_t>(found[i].index));
        kept.local = found[i].local;
        kept.plane = PlaneOf(found[i].local);
        kept.triangle.SetTriangle(found[i].triangle);
    }
    return search;
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::Place(const Mat4& matrix) {
    toWorld = matrix;
    toLocal = glm::inverse(matrix);
    modelledInPlace = matrix == Mat4(1);
    searches.clear();
    nextSearch = 0;
}

void TriangleTree::Collect(const Aabb& box, std::vector<const Convex*>& found) const {
    if (!tree) return;
    const Cells cells = CellsOf(box);
    for (const Kept& kept : SearchAround(cells, box).Found()) {
        if (cells.Overlaps(kept.cells)) found.push_back(&kept.triangle);
    }
}

const TriangleTree::Search* TriangleTree::SearchOf(const Near& near) const {
    const bool kept =
        near.filling != 0 && near.search < searches.size() && searches[near.search].filling == near.filling;
    return kept ? &searches[near.search] : nullptr;
}

bool TriangleTree::Holds(const Near& near, const Cells& cells) const {
    return SearchOf(near) && near.cells.Contains(cells);
}

void TriangleTree::Refill(Near& near, const Aabb& box) const {
    const Aabb wider = box.Grown(kNearMargin);
    near.cells = CellsOf(wider);
    // The search that it was last filled from mostly holds this box too, and is looked at first.
    const Search* last = SearchOf(near);
    const Search& search = last && last->cells.Contains(near.cells) ? *last : SearchAround(near.cells, wider);
    near.kept.clear();
    near.filling = 0;
    // A new search is made for a box larger still, whose cells hold these but for rounding.
    if (!search.cells.Contains(near.cells)) return;
    near.search = static_cast<size_t>(&search - searches.data());
    near.filling = search.filling;
    for (const Kept& each : search.Found()) {
        if (near.cells.Overlaps(each.cells)) near.kept.push_back(&each);
    }
}

void TriangleTree::Collect(const Aabb& box, std::vector<const Convex*>& found, Near& near) const {
    if (!tree) return;
    const Cells cells = CellsOf(box);
    if (!Holds(near, cells)) Refill(near, box);
    // The larger box's cells hold the box's own but for rounding, which a search of its own then answers.
    if (!Holds(near, cells)) return Collect(box, found);
    for (const Kept* kept : near.kept) {
        if (cells.Overlaps(kept->cells)) found.push_back(&kept->triangle);
    }
}

std::optional<RayEntry> TriangleTree::Intersect(const Ray& ray, float length) const {
    const auto nearest = Cross(ray, length, false);
    if (!nearest) return std::nullopt;
    return RayEntry{nearest->distance * length, Normalized(nearest->normal * glm::mat3(toLocal))};
}

void TriangleTree::RememberCrossed(const void* asker, const Facet& facet) const {
    const auto kept = std::ranges::find(lastCrossed, asker, &Crossed::asker);
    if (kept != lastCrossed.end()) {
        kept->facet = facet;
    } else if (lastCrossed.size() < kCrossedKept) {
        lastCrossed.push_back({asker, facet});
    } else {
        lastCrossed[nextCrossed++ % kCrossedKept] = {asker, facet};
    }
}

bool TriangleTree::Crosses(const Ray& ray, float length, const void* asker) const {
    return Cross(ray, length, true, asker).has_value();
}

std::optional<RayEntry> TriangleTree::Cross(const Ray& ray, float length, bool stopAtFirst,
                                            const void* asker) const {
    if (!tree) return std::nullopt;
    NearestCrossing hit(Transformed(toLocal, ray.origin),
                        Transformed(toLocal, ray.origin + ray.direction * length));
    const btVector3 from = ToBullet(hit.from), to = ToBullet(hit.to);
    // The tree offers the ray the triangles whose cells meet the ray's and whose boxes it passes through; the
    // test of a triangle lets a ray that only grazes it hit, so exactly those must be offered.
    const btOptimizedBvh& bvh = *tree->getOptimizedBvh();
    btVector3 lowest = from, highest = from;
    lowest.setMin(to);
    highest.setMax(to);
    Cells cells;
    bvh.quantizeWithClamp(cells.min.data(), lowest, 0);
    bvh.quantizeWithClamp(cells.max.data(), highest, 1);
    btVector3 direction = to - from;
    direction.normalize();
    const btScalar reach = direction.dot(to - from);
    btVector3 inverse;
    for (int i = 0; i < 3; ++i) inverse[i] = direction[i] == btScalar(0) ? BT_LARGE_FLOAT : 1 / direction[i];
    const unsigned sign[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    // Whether the tree would offer the ray the triangle and the triangle would take it.
    const auto crossing = [&](const Facet& facet) -> std::optional<RayEntry> {
        if (!cells.Overlaps(facet.cells)) return std::nullopt;
        // A ray nearly always passes through the box of a triangle whose cells it meets, but crosses few
        // of those triangles, so the box is only looked at for a crossing.
        const auto entry = hit.Cross(facet.local, facet.plane);
        if (!entry) return std::nullopt;
        const btVector3 box[2]{bvh.unQuantize(facet.cells.min.data()),
                               bvh.unQuantize(facet.cells.max.data())};
        btScalar boxEntry = 1;
        if (!btRayAabb2(from, inverse, sign, box, boxEntry, 0, reach)) return std::nullopt;
        return entry;
    };
    // Any triangle that the tree would offer and that the ray crosses answers whether it crosses any.
    const auto last =
        asker && stopAtFirst ? std::ranges::find(lastCrossed, asker, &Crossed::asker) : lastCrossed.end();
    if (last != lastCrossed.end()) {
        if (auto entry = crossing(last->facet)) return entry;
    }
    const Search& search = SearchAround(cells, Aabb{ray.origin, ray.origin}.Swept(ray.direction * length));
    if (search.cells.Contains(cells)) {
        for (const Kept& kept : search.Found()) {
            auto entry = crossing(kept);
            if (!entry) continue;
            if (stopAtFirst) {
                // Any crossing that a nearer one would replace is a crossing all the same.
                if (asker) RememberCrossed(asker, kept);
                return entry;
            }
            hit.nearest = entry;
        }
    } else {
        tree->performRaycast(&hit, from, to);
    }
    return hit.nearest;
}

}  // namespace skidline::physics
