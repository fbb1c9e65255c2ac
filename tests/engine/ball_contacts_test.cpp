#include <gtest/gtest.h>

#include "engine/physics/internal/contacts.h"

namespace skidline::physics {
namespace {

// A ball that lies out past an edge of a road triangle is turned away before its closest point is looked for,
// so one that still reaches over the edge must not be. The triangle's edges are 1, 6 and about 6.1 long, and
// each is tried from above and below, with the triangle either way round.
TEST(BallContacts, ABallBesideATriangleMeetsItWhileItReachesOverAnEdge) {
    constexpr float kRadius = 0.4f;
    const std::array<Vec3, 3> corners{Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(6, 0, 0)};
    const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
    for (const bool flipped : {false, true}) {
        Convex road;
        road.SetTriangle(flipped ? std::array{corners[2], corners[1], corners[0]} : corners);
        for (size_t edge = 0; edge < 3; ++edge) {
            const Vec3 from = corners[edge], to = corners[(edge + 1) % 3];
            const Vec3 halfway = (from + to) / 2.0f;
            // Square to the edge, in the road's plane, away from the triangle.
            Vec3 out = Normalized(glm::cross(to - from, kUp));
            if (glm::dot(out, halfway - middle) < 0) out = -out;
            for (const float side : {1.0f, -1.0f}) {
                // 0.32 from the edge, and 0.63.
                for (const auto& [past, touches] : {std::pair{0.25f, true}, std::pair{0.6f, false}}) {
                    Convex ball;
                    ball.SetSphere(halfway + out * past + kUp * (0.2f * side), kRadius);
                    std::vector<Contact> found;
                    FindContacts(ball, road, {}, kSkin, found);
                    EXPECT_EQ(!found.empty(), touches)
                        << "edge " << edge << (side > 0 ? " above" : " below") << ", " << past << " out"
                        << (flipped ? ", flipped" : "");
                }
            }
        }
    }
}

}  // namespace
}  // namespace skidline::physics
