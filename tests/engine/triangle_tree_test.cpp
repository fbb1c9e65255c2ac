#include "engine/physics/internal/triangle_tree.h"

#include <random>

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

}  // namespace
}  // namespace skidline::physics
