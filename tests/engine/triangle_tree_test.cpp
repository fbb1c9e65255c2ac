#include "engine/physics/internal/triangle_tree.h"

#include <limits>
#include <random>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <gtest/gtest.h>

namespace skidline::physics {
namespace {

/// A bumpy square of ground, 256 wide, in cells of 8 split into two triangles.
Mesh Ground() {
    constexpr int kCells = 32;
    constexpr float kCell = 8;
    Mesh mesh;
    for (int z = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x) {
            const float height =
                std::sin(static_cast<float>(x) * 1.4f) + std::cos(static_cast<float>(z) * 0.8f);
            mesh.positions.emplace_back(static_cast<float>(x) * kCell, height, static_cast<float>(z) * kCell);
        }
    }
    const auto corner = [](int x, int z) { return static_cast<std::uint32_t>(z * (kCells + 1) + x); };
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            mesh.indices.insert(mesh.indices.end(), {corner(x, z), corner(x, z + 1), corner(x + 1, z)});
            mesh.indices.insert(mesh.indices.end(),
                                {corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1)});
        }
    }
    return mesh;
}

/// The mesh's triangles in a tree of Bullet's own, as `TriangleTree` builds it.
struct BulletTree {
    explicit BulletTree(const Mesh& mesh) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) {
                const Vec3 point = mesh.positions[mesh.indices[i + k]];
                return btVector3(point.x, point.y, point.z);
            };
            triangles.addTriangle(corner(0), corner(1), corner(2));
        }
        tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

std::vector<Vec3> CornersFound(const TriangleTree& tree, const Aabb& box) {
    std::vector<const Convex*> found;
    tree.Collect(box, found);
    std::vector<Vec3> corners;
    for (const Convex* triangle : found)
        corners.insert(corners.end(), triangle->corners.begin(), triangle->corners.end());
    return corners;
}

// Boxes all over the ground, near and far from one another, some again where earlier ones were, keep more
// searches than the tree holds and answer some from each: every answer must be the one that a tree asked
// about that box alone gives.
TEST(TriangleTree, AnswersEachBoxFromItsKeptSearchesAsASearchOfItsOwnWould) {
    const Mesh ground = Ground();
    TriangleTree kept(ground);
    kept.Place(Mat4(1));
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-8, 264), size(0.1f, 6), step(-3, 3);
    Vec3 where(100, 0, 100);
    std::vector<Vec3> visited;
    int answered = 0;
    for (int i = 0; i < 1000; ++i) {
        // Mostly a short way on, as a car goes; now and then somewhere new or back where it was.
        if (i % 17 == 0)
            where = Vec3(across(random), 0, across(random));
        else if (i % 23 == 0 && !visited.empty())
            where = visited[static_cast<size_t>(i) % visited.size()];
        else
            where += Vec3(step(random), 0, step(random));
        visited.push_back(where);
        const Vec3 half(size(random), size(random), size(random));
        const Aabb box{where - half, where + half};

        TriangleTree alone(ground);
        alone.Place(Mat4(1));
        const std::vector<Vec3> expected = CornersFound(alone, box);
        ASSERT_EQ(CornersFound(kept, box), expected) << "box " << i;
        answered += expected.empty() ? 0 : 1;
    }
    EXPECT_GT(answered, 700);  // Most boxes lie over the ground and find some of it.
}

// Bodies ask step after step about boxes a short way on from their last, each keeping what it found, while
// others fill and replace the tree's searches, the tree is moved and a body's keeping passes to another tree:
// every answer must be the one that a tree asked about that box alone gives.
TEST(TriangleTree, AnswersEachBodyFromWhatItKept) {
    const Mesh ground = Ground();
    TriangleTree kept(ground), other(ground);
    kept.Place(Mat4(1));
    other.Place(Mat4(1));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-8, 264), size(0.3f, 3), step(-1, 1);
    // More bodies than the tree keeps searches, so that some of what they kept goes with a search replaced.
    struct Asker {
        Vec3 where;
        TriangleTree::Near near;
    };
    std::vector<Asker> bodies(20);
    for (Asker& body : bodies) body.where = Vec3(across(random), 0, across(random));
    Mat4 moved(1);
    moved[3] = Vec4(5, 0.5f, -3, 1);
    int answered = 0;
    for (int round = 0; round < 150; ++round) {
        // Now and then the tree is moved, which forgets its searches, and back, which places it in its axes.
        const Mat4 placed = round % 40 >= 20 && round % 40 < 30 ? moved : Mat4(1);
        if (round % 40 == 20 || round % 40 == 30) kept.Place(placed);
        TriangleTree alone(ground), otherAlone(ground);
        alone.Place(placed);
        otherAlone.Place(Mat4(1));
        for (size_t i = 0; i < bodies.size(); ++i) {
            Asker& body = bodies[i];
            body.where += i % 7 == 0 && round % 25 == 0 ? Vec3(across(random), 0, across(random)) - body.where
                                                        : Vec3(step(random), 0, step(random));
            const Vec3 half(size(random), size(random), size(random));
            const Aabb box{body.where - half, body.where + half};
            // One body's keeping is used for the other tree too, as when a body passes from mesh to mesh.
            const TriangleTree& asked = i == 3 && round % 2 == 1 ? other : kept;
            std::vector<const Convex*> found;
            asked.Collect(box, found, body.near);
            std::vector<Vec3> corners;
            for (const Convex* triangle : found)
                corners.insert(corners.end(), triangle->corners.begin(), triangle->corners.end());
            const std::vector<Vec3> expected = CornersFound(&asked == &other ? otherAlone : alone, box);
            ASSERT_EQ(corners, expected) << "body " << i << " round " << round;
            answered += expected.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(answered, 2000);  // Most boxes lie over the ground and find some of it.
}

// Cars cast rays down at the ground, each a short way on from its last, some now over a hole, off the edge or
// too short to reach: every asker's answer must be the one that a tree with no askers gives, and more askers
// come than the tree remembers.
TEST(TriangleTree, AnswersWhetherARayCrossesAsAFreshTreeWouldWhoeverAsks) {
    Mesh ground = Ground();
    // Every fifth cell a hole.
    for (size_t i = ground.indices.size() / 6; i-- > 0;) {
        if (i % 5 == 0)
            ground.indices.erase(ground.indices.begin() + static_cast<std::ptrdiff_t>(6 * i),
                                 ground.indices.begin() + static_cast<std::ptrdiff_t>(6 * i + 6));
    }
    TriangleTree kept(ground);
    kept.Place(Mat4(1));
    TriangleTree fresh(ground);
    fresh.Place(Mat4(1));
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-8, 264), step(-1.5f, 1.5f), length(0.5f, 6),
        tilt(-0.3f, 0.3f);
    std::vector<Vec3> cars(24);
    for (Vec3& car : cars) car = Vec3(across(random), 3, across(random));
    int crossed = 0, missed = 0;
    for (int round = 0; round < 200; ++round) {
        for (size_t i = 0; i < cars.size(); ++i) {
            // Some of the cars stay among the first few, which the tree remembers throughout.
            if (i >= 4 || round % 2 == 0) cars[i] += Vec3(step(random), 0, step(random));
            const Ray down{cars[i], Normalized(Vec3(tilt(random), -1, tilt(random)))};
            const float reach = length(random);
            const bool expected = fresh.Crosses(down, reach);
            ASSERT_EQ(kept.Crosses(down, reach, &cars[i]), expected) << "car " << i << " round " << round;
            ASSERT_EQ(fresh.Intersect(down, reach).has_value(), expected);
            ++(expected ? crossed : missed);
        }
    }
    // A good many rays reach the ground, and a good many do not.
    EXPECT_GT(crossed, 1000);
    EXPECT_GT(missed, 1000);
}

// The cells of a box, worked out four lanes at a time, are those of the tree's own quantisation to the bit:
// for boxes within the ground, reaching past any side of it, lying wholly outside it, flat, on its very
// bounds and on the halves between two cells, and for corners that are not numbers at all.
TEST(TriangleTree, QuantizesBoxesIntoTheCellsOfTheTreeItself) {
    BulletTree tree(Ground());
    const btOptimizedBvh& bvh = *tree.tree->getOptimizedBvh();
    const CellQuantizer quantizer(bvh);

    // The tree's bounds are those of the ground with a unit to spare, and 65,533 cells across.
    const btVector3 least = bvh.unQuantize(std::array<unsigned short, 3>{0, 0, 0}.data());
    const Vec3 low(least.x(), least.y(), least.z());
    const float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e30f;
    std::vector<std::pair<Vec3, Vec3>> boxes{
        {{10, 0, 10}, {20, 1, 30}},
        {{-50, -5, -50}, {4, 0.5f, 4}},
        {{250, 0, 250}, {300, 9, 300}},
        {{-huge, -huge, -huge}, {huge, huge, huge}},
        {{400, 20, 400}, {500, 30, 500}},
        {{-90, -40, -90}, {-80, -30, -80}},
        {{128, 0.25f, 128}, {128, 0.25f, 128}},
        {low, low},
        {{nan, 0, 0}, {1, nan, 1}},
        {{-0.0f, -0.0f, -0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    // Points on the edges between cells and halfway across them, where truncation turns.
    for (const unsigned short cell : {1, 2, 3, 1000, 32767, 65532, 65533, 65534}) {
        const std::array<unsigned short, 3> on{cell, cell, cell};
        const btVector3 point = bvh.unQuantize(on.data());
        const Vec3 corner(point.x(), point.y(), point.z());
        boxes.push_back({corner, corner});
        boxes.push_back({corner - 0.001f, corner + 0.001f});
    }
    std::mt19937 random(5);
    std::uniform_real_distribution<float> anywhere(-40, 300), size(0, 20);
    for (int i = 0; i < 500; ++i) {
        const Vec3 from(anywhere(random), anywhere(random) / 10, anywhere(random));
        boxes.push_back({from, from + Vec3(size(random), size(random), size(random))});
    }
    for (const auto& [min, max] : boxes) {
        CellQuantizer::Cell low, high;
        quantizer.Quantize(LanesOf(min), LanesOf(max), low, high);
        std::array<unsigned short, 3> expectedLow, expectedHigh;
        bvh.quantizeWithClamp(expectedLow.data(), btVector3(min.x, min.y, min.z), 0);
        bvh.quantizeWithClamp(expectedHigh.data(), btVector3(max.x, max.y, max.z), 1);
        EXPECT_EQ(low, expectedLow) << min.x << " " << min.y << " " << min.z;
        EXPECT_EQ(high, expectedHigh) << max.x << " " << max.y << " " << max.z;
    }
}

// Whether from a kept search or a new one, the tree finds for a box just the triangles that Bullet's own
// search of its tree finds for the box's bounds, in the same order: for boxes within the ground, reaching
// past any side of it and wholly outside it.
TEST(TriangleTree, FindsForABoxWhatBulletsOwnSearchFinds) {
    const Mesh ground = Ground();
    TriangleTree kept(ground);
    kept.Place(Mat4(1));
    BulletTree bullet(ground);
    struct Corners : btTriangleCallback {
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            for (int i = 0; i < 3; ++i) found.emplace_back(corners[i].x(), corners[i].y(), corners[i].z());
        }
        std::vector<Vec3> found;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-30, 290), height(-4, 3), size(0, 12);
    int answered = 0;
    for (int i = 0; i < 600; ++i) {
        const Vec3 from(anywhere(random), height(random), anywhere(random));
        const Aabb box{from, from + Vec3(size(random), size(random), size(random))};
        const Bounds bounds = Bounds::FromCorners(box.min, box.max);
        Corners expected;
        const Vec3 min = bounds.Min(), max = bounds.Max();
        bullet.tree->processAllTriangles(&expected, btVector3(min.x, min.y, min.z),
                                         btVector3(max.x, max.y, max.z));
        ASSERT_EQ(CornersFound(kept, box), expected.found) << "box " << i;
        // A little way on, which the search just made answers.
        const Aabb nearby{box.min + 0.5f, box.max + 0.5f};
        const Bounds nearbyBounds = Bounds::FromCorners(nearby.min, nearby.max);
        Corners expectedNearby;
        const Vec3 nearMin = nearbyBounds.Min(), nearMax = nearbyBounds.Max();
        bullet.tree->processAllTriangles(&expectedNearby, btVector3(nearMin.x, nearMin.y, nearMin.z),
                                         btVector3(nearMax.x, nearMax.y, nearMax.z));
        ASSERT_EQ(CornersFound(kept, nearby), expectedNearby.found) << "box " << i << " moved on";
        answered += expected.found.empty() ? 0 : 1;
    }
    EXPECT_GT(answered, 200);  // Many boxes lie over the ground and find some of it.
}

}  // namespace
}  // namespace skidline::physics
