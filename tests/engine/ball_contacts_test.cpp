#include <array>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/physics/internal/contacts.h"

namespace skidline::physics {
namespace {

/// Calls `each(road, halfway, out, where)` for each edge of a road triangle in the plane y = 0 with these
/// corners, and with them the other way round: the triangle, the middle of the edge, the direction square to
/// the edge in the road's plane away from the triangle, and words that say which case it is.
template <class Each>
void ForEachEdge(const std::array<Vec3, 3>& corners, Each each) {
    const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
    for (const bool flipped : {false, true}) {
        Convex road;
        road.SetTriangle(flipped ? std::array{corners[2], corners[1], corners[0]} : corners);
        for (size_t edge = 0; edge < 3; ++edge) {
            const Vec3 from = corners[edge], to = corners[(edge + 1) % 3];
            const Vec3 halfway = (from + to) / 2.0f;
            Vec3 out = Normalized(glm::cross(to - from, kUp));
            if (glm::dot(out, halfway - middle) < 0) out = -out;
            each(road, halfway, out, "edge " + std::to_string(edge) + (flipped ? ", flipped" : ""));
        }
    }
}

// A ball that lies out past an edge of a road triangle is turned away before its closest point is looked for,
// so one that still reaches over the edge must not be. The triangle's edges are 1, 6 and about 6.1 long, and
// each is tried from above and below, with the triangle either way round.
TEST(BallContacts, ABallBesideATriangleMeetsItWhileItReachesOverAnEdge) {
    constexpr float kRadius = 0.4f;
    ForEachEdge({Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(6, 0, 0)},
                [&](const Convex& road, Vec3 halfway, Vec3 out, const std::string& where) {
                    for (const float side : {1.0f, -1.0f}) {
                        // 0.32 from the edge, and 0.63.
                        for (const auto& [past, touches] : {std::pair{0.25f, true}, std::pair{0.6f, false}}) {
                            Convex ball;
                            ball.SetSphere(halfway + out * past + kUp * (0.2f * side), kRadius);
                            std::vector<Contact> found;
                            FindContacts(ball, road, {}, kSkin, found);
                            EXPECT_EQ(!found.empty(), touches)
                                << where << (side > 0 ? ", above" : ", below") << ", " << past << " out";
                        }
                    }
                });
}

// A ball that reaches over an edge of a road triangle from beside it is pushed away along the line from the
// edge to its centre, and one over the triangle straight off the face. Each edge is tried, from above and
// below, with the triangle either way round.
TEST(BallContacts, ABallIsPushedOffTheFaceItLiesOverAndAwayFromTheEdgeItLiesPast) {
    constexpr float kRadius = 0.4f;
    ForEachEdge({Vec3(0, 0, 0), Vec3(0, 0, 2), Vec3(6, 0, 0)},
                [&](const Convex& road, Vec3 halfway, Vec3 out, const std::string& where) {
                    for (const float side : {1.0f, -1.0f}) {
                        for (const float past : {-0.3f, 0.3f}) {
                            const Vec3 center = halfway + out * past + kUp * (0.1f * side);
                            Convex ball;
                            ball.SetSphere(center, kRadius);
                            std::vector<Contact> found;
                            FindContacts(ball, road, {}, kSkin, found);
                            const std::string what = where + (side > 0 ? ", above" : ", below") +
                                                     (past > 0 ? ", past it" : ", within it");
                            ASSERT_EQ(found.size(), 1u) << what;
                            const Vec3 away = past > 0 ? Normalized(center - halfway) : kUp * side;
                            EXPECT_GT(glm::dot(found[0].normal, away), 0.99999f) << what;
                        }
                    }
                });
}

/// Whether the point lies over the triangle's face, a thousandth or more within each edge: far more than
/// rounding can tell apart, for a triangle of a track.
bool IsClearlyOverFace(const Convex& triangle, Vec3 point) {
    const Vec3 normal = triangle.planes[0].normal;
    for (size_t edge = 0; edge < 3; ++edge) {
        const Vec3 from = triangle.corners[edge], to = triangle.corners[(edge + 1) % 3];
        const Vec3 inward = Normalized(glm::cross(normal, to - from));
        if (glm::dot(point - from, inward) < 1e-3f) return false;
    }
    return true;
}

// A ball's closest point on a road triangle is found with the triangle's edges tried at once, which must give
// the walk over each face's edges to the bit, or a wheel would roll otherwise; and so must the point right
// below or above it, for a ball known to lie within the edges. Points all around each triangle are tried,
// from either side: over the face, out past an edge and out past a corner.
TEST(BallContacts, TheClosestPointOnATriangleIsTheSameToTheBitAsTheWalkOverItsEdges) {
    const std::pair<const char*, std::array<Vec3, 3>> triangles[] = {
        {"a road triangle", {Vec3(0, 0, 0), Vec3(0, 0, 2), Vec3(6, 0, 0)}},
        {"a tilted one", {Vec3(0.37f, 1.21f, -2.5f), Vec3(3.9f, -0.7f, 1.13f), Vec3(-1.4f, 2.2f, 0.61f)}},
        {"a sliver", {Vec3(0, 0, 0), Vec3(10, 0.01f, 0.3f), Vec3(20, 0, 0.001f)}},
        {"far from the origin",
         {Vec3(812.3f, 40.1f, -377.9f), Vec3(815.1f, 40.6f, -371.2f), Vec3(809.7f, 39.8f, -372.4f)}},
    };
    for (const auto& [what, corners] : triangles) {
        for (const bool flipped : {false, true}) {
            Convex triangle;
            triangle.SetTriangle(flipped ? std::array{corners[2], corners[1], corners[0]} : corners);
            const Aabb around = triangle.bounds.Grown(1.5f);
            const Vec3 step = (around.max - around.min) / 12.0f;
            int overFace = 0, pastEdges = 0;
            for (int i = 0; i <= 12; ++i) {
                for (int j = 0; j <= 12; ++j) {
                    for (int k = 0; k <= 12; ++k) {
                        const Vec3 from = around.min + step * Vec3(i, j, k);
                        const std::optional<Vec3> walked = triangle.ClosestPoint(from);
                        const std::optional<Vec3> atOnce = triangle.ClosestPointOnTriangle(from);
                        ASSERT_EQ(atOnce.has_value(), walked.has_value()) << what << " at " << i << j << k;
                        if (!walked) continue;
                        EXPECT_TRUE(SameBits(*atOnce, *walked))
                            << what << (flipped ? ", flipped" : "") << " at " << i << ", " << j << ", " << k;
                        if (!IsClearlyOverFace(triangle, from)) {
                            ++pastEdges;
                            continue;
                        }
                        ++overFace;
                        EXPECT_TRUE(SameBits(*triangle.ClosestPointOnTriangle(from, true), *walked))
                            << what << (flipped ? ", flipped" : "") << " at " << i << ", " << j << ", " << k
                            << ", within the edges";
                    }
                }
            }
            EXPECT_GT(overFace, 10) << what;
            EXPECT_GT(pastEdges, 100) << what;
        }
    }
}

}  // namespace
}  // namespace skidline::physics
