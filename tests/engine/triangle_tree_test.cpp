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

// The cells of a box, worked out four lanes at a time, are those of the tree's own quantisation to the bit:
// for boxes within the ground, reaching past any side of it, lying wholly outside it, flat, on its very
// bounds and on the halves between two cells, and for corners that are not numbers at all.
TEST(TriangleTree, QuantizesBoxesIntoTheCellsOfTheTreeItself) {
    const Mesh ground = Ground();
    btTriangleMesh triangles;
    for (size_t i = 0; i + 2 < ground.indices.size(); i += 3) {
        const auto corner = [&](size_t k) {
            const Vec3 point = ground.positions[ground.indices[i + k]];
            return btVector3(point.x, point.y, point.z);
        };
        triangles.addTriangle(corner(0), corner(1), corner(2));
    }
    btBvhTriangleMeshShape tree(&triangles, true);
    const btOptimizedBvh& bvh = *tree.getOptimizedBvh();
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
        quantizer.Quantize(min, max, low, high);
        std::array<unsigned short, 3> expectedLow, expectedHigh;
        bvh.quantizeWithClamp(expectedLow.data(), btVector3(min.x, min.y, min.z), 0);
        bvh.quantizeWithClamp(expectedHigh.data(), btVector3(max.x, max.y, max.z), 1);
        EXPECT_EQ(low, expectedLow) << min.x << " " << min.y << " " << min.z;
        EXPECT_EQ(high, expectedHigh) << max.x << " " << max.y << " " << max.z;
    }
}

}  // namespace
}  // namespace skidline::physics
