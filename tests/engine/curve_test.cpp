/*
 * Checks linear interpolation on both slopes of a curve, its exact values at and beyond the end
 * keys, and a curve without keys.
 */
#include "engine/math/curve.h"

#include <gtest/gtest.h>

namespace skidline::test {
namespace {

TEST(Curve, RunsStraightBetweenKeysAndHoldsItsEndsExactly) {
    const Curve slip{{0.1f, 0}, {0.3f, 1}, {0.5f, 0.5f}};
    // Halfway down from 1 to 0.5, at 0.4, the value is 0.75.
    const std::pair<float, float> timesAndValues[] = {
        {-5, 0}, {0.1f, 0}, {0.2f, 0.5f}, {0.3f, 1}, {0.4f, 0.75f}, {0.5f, 0.5f}, {9, 0.5f},
    };
    for (const auto& [time, value] : timesAndValues) EXPECT_NEAR(slip.Evaluate(time), value, 1e-6f) << time;
    EXPECT_EQ(slip.Evaluate(0.3f), 1.0f);  // The drift model starts a slide at exactly 1.
    EXPECT_EQ(slip.Evaluate(7), 0.5f);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

}  // namespace
}  // namespace skidline::test
