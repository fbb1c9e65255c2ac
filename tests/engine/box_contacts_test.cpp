#include <limits>

#include <gtest/gtest.h>

#include "engine/physics/internal/contacts.h"

namespace skidline::physics {
namespace {

struct Case {
    const char* what;
    Vec3 position;
    float yaw = 0;  ///< Degrees.
    bool touches = true;
};

// A unit crate on the floor triangle, which has an edge along x = 0 from z = 0 to z = 4. Boxes that lie out
// past an edge are turned away before their own faces are tried, so those that only reach over it must not
// be. The floor is solid from both sides, and either way round.
TEST(BoxContacts, ACrateTouchesTheFloorWhereverItReachesOverItAndNotBesideIt) {
    const Case cases[] = {
        {"in the middle", {1, 0.5f, 1}},
        {"sunk a tenth into it", {1, 0.4f, 1}},
        {"under it", {1, -0.5f, 1}},
        {"sunk a tenth into it from under it", {1, -0.4f, 1}},
        {"with most of it out past the edge", {-0.3f, 0.5f, 1}},
        {"turned, with a corner over the edge", {-0.6f, 0.5f, 2}, 45},
        {"beside the edge", {-0.7f, 0.5f, 2}, 0, false},
        {"turned, beside the edge", {-0.8f, 0.5f, 2}, 45, false},
        {"beside the far corner", {2, 0.5f, 4.7f}, 0, false},
    };
    for (const bool flipped : {false, true}) {
        Convex floor;
        const std::array<Vec3, 3> corners{Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(4, 0, 0)};
        floor.SetTriangle(flipped ? std::array{corners[2], corners[1], corners[0]} : corners);
        for (const Case& each : cases) {
            Convex crate;
            crate.SetBox(ComposeMatrix(each.position, FromEuler({0, each.yaw, 0})), {}, Vec3(1));
            std::vector<Contact> found;
            FindContacts(crate, floor, {}, kSkin, found);
            EXPECT_EQ(!found.empty(), each.touches) << each.what << (flipped ? ", flipped" : "");
            // Pushed back out on the side it came from, by as much as it is in.
            for (const Contact& contact : found) {
                EXPECT_NEAR(contact.normal.y, each.position.y > 0 ? 1 : -1, 1e-5f) << each.what;
                EXPECT_NEAR(contact.gap, std::abs(each.position.y) - 0.5f, 1e-5f) << each.what;
            }
        }
    }
}

// A unit crate against another standing at the origin, as of a car against a crate or a car's side box
// against another car: what touches gives contacts on the top face, and what is swept through the other
// overlaps it.
TEST(BoxContacts, ACrateOnACrateTouchesItsTopAndOverlapsWhatItIsSweptThrough) {
    struct BoxCase {
        const char* what;
        Vec3 position;
        float yaw = 0;  ///< Degrees.
        size_t contacts = 0;
        float gap = 0;  ///< Of each contact.
        Vec3 motion{};
        bool overlaps = false;
    };
    const BoxCase cases[] = {
        {"resting on it", {0, 1, 0}, 0, 4, 0, {}, true},
        {"sunk a tenth into it", {0, 0.9f, 0}, 0, 4, -0.1f, {}, true},
        // Its bottom face and the top one cross in eight corners.
        {"turned and sunk into it", {0, 0.95f, 0}, 45, 8, -0.05f, {}, true},
        {"a fifth above it", {0, 1.2f, 0}},
        {"above it, falling into it", {0, 1.2f, 0}, 0, 0, 0, {0, -0.5f, 0}, true},
        {"above it, rising away", {0, 1.2f, 0}, 0, 0, 0, {0, 0.5f, 0}},
        {"beside it", {1.5f, 0, 0}},
        {"beside it, passing through", {-2, 0, 0}, 0, 0, 0, {4, 0, 0}, true},
        {"beside it, passing by", {-2, 0, 1.5f}, 0, 0, 0, {4, 0, 0}},
    };
    Convex crate;
    crate.SetBox(Mat4(1), {}, Vec3(1));
    for (const BoxCase& each : cases) {
        Convex other;
        other.SetBox(ComposeMatrix(each.position, FromEuler({0, each.yaw, 0})), {}, Vec3(1));
        EXPECT_EQ(OverlapAlong(other, crate, each.motion), each.overlaps) << each.what;
        std::vector<Contact> found;
        FindContacts(other, crate, {}, kSkin, found);
        ASSERT_EQ(found.size(), each.contacts) << each.what;
        for (const Contact& contact : found) {
            EXPECT_NEAR(contact.normal.y, 1, 1e-5f) << each.what;
            EXPECT_NEAR(contact.gap, each.gap, 1e-5f) << each.what;
            // On the bottom face of the one above.
            EXPECT_NEAR(contact.point.y, each.position.y - 0.5f, 1e-5f) << each.what;
        }
    }
}

}  // namespace
}  // namespace skidline::physics
