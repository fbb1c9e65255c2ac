/*
 * Runs MathExtensions::Compare over a table of point pairs, tolerances and expected answers.
 */
#include "support/math_helpers.h"

#include <gtest/gtest.h>

namespace skidline::test {
namespace {

using Code::Helpers::Math::MathExtensions;

TEST(MathHelpers, CompareAllowsTheToleranceOnEachAxisApart) {
    // Each axis is judged alone and the limit itself still counts as equal. In the second row the
    // distance is about 0.35, above 0.25, yet no axis differs by more than 0.2.
    const struct {
        Vec3 a, b;
        float tolerance;
        bool same;
    } cases[] = {
        {{0, 0, 0}, {0.25f, 0, 0}, 0.25f, true},        // exactly the tolerance
        {{0, 0, 0}, {0.2f, -0.2f, 0.2f}, 0.25f, true},  // a diagonal longer than it
        {{0, 0, 0}, {0.1f, -0.2f, 0.3f}, 0.2f, false},  // z alone is too far
        {{1, 2, 3}, {1, 2, 3}, 0, true},                // equal
        {{1, 2, 3}, {1, 2, 3.001f}, 0, false},
        {{-5, 0, 0}, {5, 0, 0}, 9.9f, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(MathExtensions::Compare(each.a, each.b, each.tolerance), each.same)
            << each.b.x << " " << each.b.y << " " << each.b.z << " at " << each.tolerance;
    }
}

}  // namespace
}  // namespace skidline::test
