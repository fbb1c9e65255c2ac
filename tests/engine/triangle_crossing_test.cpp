#include <bit>
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <gtest/gtest.h>

#include "engine/physics/internal/triangle_tree.h"

namespace skidline::physics {
namespace {

const Triangle kFloor{Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(4, 0, 0)};

struct Case {
    const char* what;
    Vec3 from, to;
    float nearest;
    std::optional<float> fraction;
    float normalY = 0;
};

TEST(TriangleCrossing, HitsFromEitherSideFacingTheStartAndLetsAThinSliverPass) {
    // The floor's area is 8, so a crossing may lie outside an edge by a sliver of 0.0008: 0.0004 out from an
    // edge 4 long.
    const Case cases[] = {
        {"down through the middle", {1, 2, 1}, {1, -2, 1}, 1, 0.5f, 1},
        {"up from below", {1, -1, 1}, {1, 3, 1}, 1, 0.25f, -1},
        {"no nearer than one already found", {1, 2, 1}, {1, -2, 1}, 0.5f, {}},
        {"just outside an edge", {-0.0003f, 1, 1}, {-0.0003f, -1, 1}, 1, 0.5f, 1},
        {"further outside", {-0.0006f, 1, 1}, {-0.0006f, -1, 1}, 1, {}},
        {"ending on the plane", {1, 2, 1}, {1, 0, 1}, 1, {}},
        {"starting on the plane", {1, 0, 1}, {1, -2, 1}, 1, {}},
        {"along the plane", {-1, 0, 1}, {5, 0, 1}, 1, {}},
        {"short of it", {1, 3, 1}, {1, 1, 1}, 1, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto entry = CrossTriangle(kFloor, each.from, each.to, each.nearest);
        ASSERT_EQ(entry.has_value(), each.fraction.has_value());
        if (!entry) continue;
        EXPECT_FLOAT_EQ(entry->distance, *each.fraction);
        EXPECT_EQ(entry->normal, Vec3(0, each.normalY, 0));
    }
}

/// The library's test, which the tree's own walk would use.
struct LibraryCrossing : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
        normal = Vec3(hitNormal.x(), hitNormal.y(), hitNormal.z());
        return fraction;
    }

    std::optional<Vec3> normal;
};

// A ray's answer must not depend on whether the tree walked to a triangle or a kept search offered it, so
// every rounding must come out the same. The rays aim at corners, edges, the inside and past the triangle,
// from any side and along the plane.
TEST(TriangleCrossing, MatchesTheLibrarysTestToTheBit) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-10, 10), share(0, 1);
    const auto point = [&] { return Vec3(coordinate(random), coordinate(random), coordinate(random)); };
    int hits = 0;
    for (int i = 0; i < 200'000; ++i) {
        Triangle corners{point(), point(), point()};
        if (i % 3 == 0) corners[1].y = corners[2].y = corners[0].y;
        const auto& [a, b, c] = corners;
        const float u = share(random), v = share(random) * (1 - u);
        const Vec3 targets[] = {a, a + (b - a) * u + point() * 1e-4f, a + (b - a) * u + (c - a) * v, point()};
        const Vec3 target = targets[i % 4];
        const Vec3 direction = i % 5 == 0 ? Vec3(0, -1, 0) : point();
        const Vec3 from = i % 11 == 0 ? b : target - direction * share(random);
        const Vec3 to = target + direction * share(random);
        const float nearest = i % 7 == 0 ? share(random) : 1;

        LibraryCrossing library({from.x, from.y, from.z}, {to.x, to.y, to.z});
        library.m_hitFraction = nearest;
        btVector3 triangle[3]{{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}};
        library.processTriangle(triangle, 0, 0);
        const auto ours = CrossTriangle(corners, from, to, nearest);

        ASSERT_EQ(ours.has_value(), library.normal.has_value()) << "case " << i;
        if (!ours) continue;
        ++hits;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ours->distance),
                  std::bit_cast<std::uint32_t>(library.m_hitFraction))
            << "case " << i;
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(ours->normal[k]),
                      std::bit_cast<std::uint32_t>((*library.normal)[k]))
                << "case " << i;
        }
    }
    EXPECT_GT(hits, 50'000);  // Both answers are checked often, not only the misses.
}

}  // namespace
}  // namespace skidline::physics
