#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace skidline::test {
namespace {

// The car asks for one angle at a time every step; it must get exactly what the whole set would give, or
// the handling would change with the way it asks.
TEST(Euler, EachAngleAloneIsExactlyThatOfTheWholeSet) {
    const Vec3 turns[] = {
        {0, 0, 0},          {10, 30, 350}, {-20, 120, 5},
        {359.9f, 270, 181}, {45, -90, 90}, {90, 30, 20},  // Nose straight down: heading takes the roll.
        {-90, 200, 40},                                   // Straight up.
    };
    for (const Vec3& degrees : turns) {
        SCOPED_TRACE(testing::Message() << degrees.x << ", " << degrees.y << ", " << degrees.z);
        const Quat rotation = FromEuler(degrees);
        const Vec3 all = ToEuler(rotation);
        EXPECT_EQ(PitchOf(rotation), all.x);
        EXPECT_EQ(HeadingOf(rotation), all.y);
        EXPECT_EQ(RollOf(rotation), all.z);
    }
    const Vec3 down = ToEuler(FromEuler({90, 30, 20}));
    EXPECT_NEAR(down.y, 10, 1e-2f);
    EXPECT_EQ(down.z, 0);
}

}  // namespace
}  // namespace skidline::test
