#include <random>

#include <gtest/gtest.h>

#include "engine/physics/internal/convex.h"
#include "engine/physics/internal/lanes.h"

namespace skidline::physics {
namespace {

/// A box's outline worked out one `Vec3` at a time, as plainly as it reads. `SetBox` works on several floats
/// at once, and a body's path depends on every bit of its boxes, so the two must agree to the bit.
struct PlainBox {
    Aabb bounds;
    std::array<Vec3, 8> corners;
    std::array<Convex::Plane, 6> planes;

    PlainBox(const Mat4& toWorld, Vec3 center, Vec3 size) {
        const Vec3 middle(toWorld * Vec4(center, 1));
        Vec3 x = Vec3(toWorld[0]) * (size.x / 2);
        const Vec3 y = Vec3(toWorld[1]) * (size.y / 2), z = Vec3(toWorld[2]) * (size.z / 2);
        const Vec3 extents = glm::abs(x) + glm::abs(y) + glm::abs(z);
        bounds = {middle - extents, middle + extents};
        if (glm::dot(x, glm::cross(y, z)) < 0) x = -x;
        for (const int alongX : {0, 1}) {
            const Vec3 sum = alongX ? middle + x : middle - x, low = sum - y, high = sum + y;
            corners[alongX] = low - z;
            corners[alongX | 4] = low + z;
            corners[alongX | 2] = high - z;
            corners[alongX | 6] = high + z;
        }
        const std::array halves{x, y, z};
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 normal = Normalized(Vec3(toWorld[axis]));
            const Vec3 outward = glm::dot(normal, halves[axis]) < 0 ? -normal : normal;
            const Vec3 top = middle + halves[axis], bottom = middle - halves[axis];
            planes[2 * axis] = {outward, glm::dot(outward, top)};
            planes[2 * axis + 1] = {-outward, glm::dot(-outward, bottom)};
        }
    }
};

void ExpectSameBits(const Convex& box, const PlainBox& plain, const Aabb& quickBounds) {
    EXPECT_TRUE(SameBits(box.bounds.min, plain.bounds.min) && SameBits(box.bounds.max, plain.bounds.max));
    EXPECT_TRUE(SameBits(quickBounds.min, plain.bounds.min) && SameBits(quickBounds.max, plain.bounds.max));
    ASSERT_EQ(box.corners.size(), 8u);
    ASSERT_EQ(box.planes.size(), 6u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(SameBits(box.corners[i], plain.corners[i])) << "corner " << i;
        const Convex::CornerLanes& lanes = box.boxCorners;
        const Vec3 inLanes(lanes.x[i / 4][i % 4], lanes.y[i / 4][i % 4], lanes.z[i / 4][i % 4]);
        EXPECT_TRUE(SameBits(inLanes, plain.corners[i])) << "corner " << i << " in lanes";
    }
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(SameBits(box.planes[i].normal, plain.planes[i].normal)) << "plane " << i;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(box.planes[i].offset),
                  std::bit_cast<std::uint32_t>(plain.planes[i].offset))
            << "plane " << i;
    }
    EXPECT_TRUE(box.IsBox());
}

TEST(BoxOutline, IsTheSameToTheBitAsThePlainFormulas) {
    std::mt19937 dice(5);
    std::uniform_real_distribution<float> any(-50, 50), scale(0.2f, 3), angle(-180, 180);
    auto vector = [&](auto& distribution) {
        return Vec3(distribution(dice), distribution(dice), distribution(dice));
    };
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        Vec3 scaled = vector(scale);
        if (i % 4 == 1) scaled.x = -scaled.x;  // Mirrored.
        if (i % 4 == 2) scaled *= Vec3(-1, -1, 1);
        const Mat4 toWorld = ComposeMatrix(vector(any), FromEuler(vector(angle)), scaled);
        const Vec3 center = vector(scale) - 1.0f, size = vector(scale);
        Convex box;
        box.SetBox(toWorld, center, size);
        ExpectSameBits(box, PlainBox(toWorld, center, size), BoxBounds(toWorld, center, size));
    }
}

// A ball is placed at its centre as the matrix puts it, to the bit, and so is a box's middle.
TEST(BoxOutline, PointsArePlacedToTheBitAsTheMatrixPlacesThem) {
    std::mt19937 dice(9);
    std::uniform_real_distribution<float> any(-50, 50), scale(-3, 3), angle(-180, 180);
    auto vector = [&](auto& distribution) {
        return Vec3(distribution(dice), distribution(dice), distribution(dice));
    };
    for (int i = 0; i < 200; ++i) {
        const Mat4 toWorld = ComposeMatrix(vector(any), FromEuler(vector(angle)), vector(scale));
        const Vec3 point = i % 10 == 0 ? Vec3(-0.0f) : vector(any);
        EXPECT_TRUE(SameBits(ToVec3(PointToWorld(toWorld, point)), Vec3(toWorld * Vec4(point, 1)))) << i;
    }
}

// The degenerate boxes keep their zeros, signs included, and an axis squashed flat has no normal.
TEST(BoxOutline, KeepsTheBitsOfFlatAndEmptyBoxes) {
    struct Case {
        const char* what;
        Mat4 toWorld;
        Vec3 center, size;
    };
    const Case cases[] = {
        {"of no size", ComposeMatrix({1, 2, 3}), {}, Vec3(0)},
        {"of no size at the origin, less zero", ComposeMatrix(Vec3(-0.0f)), Vec3(-0.0f), Vec3(0)},
        {"flat along y", ComposeMatrix({4, 0, -2}, FromEuler({0, 30, 0}), {1, 0, 1}), {0, 1, 0}, Vec3(2)},
        {"squashed to a point", ComposeMatrix({4, 0, -2}, {}, Vec3(0)), {}, Vec3(1)},
        {"of negative size", ComposeMatrix({0, 1, 0}, FromEuler({10, 0, 20})), {}, {-1, 2, -3}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Convex box;
        box.SetBox(each.toWorld, each.center, each.size);
        ExpectSameBits(box, PlainBox(each.toWorld, each.center, each.size),
                       BoxBounds(each.toWorld, each.center, each.size));
    }
}

// The reach of a body is a union of bounds by lanes: each lane picks as `glm::min` and `glm::max` pick, also
// between zeros of either sign and where a NaN stands on either side.
TEST(BoxOutline, LanesPickTheLeastAndMostAsGlmDoes) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::pair<Vec4, Vec4> cases[] = {
        {{0.0f, -0.0f, 1, -2}, {-0.0f, 0.0f, 1, 3}},
        {{nan, 1, nan, inf}, {1, nan, nan, -inf}},
        {{-1.5f, 2, 1e-40f, -inf}, {-1.5f, -2, -1e-40f, 7}},
    };
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    for (const auto& [a, b] : cases) {
        const Lanes least = Min(LanesOf(a), LanesOf(b)), most = Max(LanesOf(a), LanesOf(b));
        const Vec4 glmLeast = glm::min(a, b), glmMost = glm::max(a, b);
        for (int lane = 0; lane < 4; ++lane) {
            EXPECT_EQ(bits(least[lane]), bits(glmLeast[lane])) << a[lane] << " and " << b[lane];
            EXPECT_EQ(bits(most[lane]), bits(glmMost[lane])) << a[lane] << " and " << b[lane];
        }
    }
}

}  // namespace
}  // namespace skidline::physics
