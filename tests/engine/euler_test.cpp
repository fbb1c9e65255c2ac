#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace skidline::test {
namespace {

// The car asks for one angle at a time every step; it must get the angle it was turned by, and exactly what
// the whole set would give, or the handling would change with the way it asks.
TEST(Euler, EachAngleAloneIsTheTurnAndExactlyThatOfTheWholeSet) {
    const struct {
        Vec3 turn, angles;
    } kCases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 30, 350}, {10, 30, 350}},
        {{-20, 120, 5}, {340, 120, 5}},
        {{359.9f, 270, 181}, {359.9f, 270, 181}},
        {{45, -90, 90}, {45, 270, 90}},
        {{90, 30, 20}, {90, 10, 0}},      // Nose straight down: heading takes the roll.
        {{-90, 200, 40}, {270, 240, 0}},  // Straight up.
    };
    for (const auto& [turn, angles] : kCases) {
        SCOPED_TRACE(testing::Message() << turn.x << ", " << turn.y << ", " << turn.z);
        const Quat rotation = FromEuler(turn);
        EXPECT_NEAR(DeltaAngle(PitchOf(rotation), angles.x), 0, 1e-2f);
        EXPECT_NEAR(DeltaAngle(HeadingOf(rotation), angles.y), 0, 1e-2f);
        EXPECT_NEAR(DeltaAngle(RollOf(rotation), angles.z), 0, 1e-2f);

        const Vec3 all = ToEuler(rotation);
        EXPECT_EQ(PitchOf(rotation), all.x);
        EXPECT_EQ(HeadingOf(rotation), all.y);
        EXPECT_EQ(RollOf(rotation), all.z);
    }
}

// A roll alone is worked out more cheaply; it must come out as the three turns composed, to the bit.
TEST(Euler, ARollAloneIsExactlyTheThreeTurnsComposed) {
    const float kRolls[] = {0,   -0.0f,   1e-40f, -1e-40f, 1e-7f,   0.5f,        -0.5f,   1,      -1,
                            45,  89.9f,   90,     120,     179.99f, 180,         -180,    270.5f, 359.99f,
                            360, 720.25f, -2400,  1e6f,    -3e7f,   0.02f * 120, -1234.5f};
    for (const float roll : kRolls) {
        SCOPED_TRACE(roll);
        const float radians = roll * kDegToRad;
        const Quat composed =
            glm::angleAxis(0.0f, kUp) * glm::angleAxis(0.0f, kRight) * glm::angleAxis(radians, kForward);
        EXPECT_TRUE(SameBits(FromEuler({0, 0, roll}), composed));
    }
}

}  // namespace
}  // namespace skidline::test
