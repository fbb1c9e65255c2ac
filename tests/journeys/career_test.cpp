#include "driver/career.h"

#include <gtest/gtest.h>

namespace skidline::test {
namespace {

// The long form, over twelve races and several players, is the soak's `career` suite.
TEST(Career, AFairPlayerAffordsAnUpgradeAfterTheFirstOrSecondRace) {
    const CareerReport report = PlayCareer({.races = 2});
    ASSERT_EQ(report.racesPlayed, 2);
    const int race =
        report.FirstRace([](const CareerStanding& standing) { return standing.upgradeAffordable; });
    EXPECT_GE(race, 1);
    EXPECT_LE(race, 2);
    EXPECT_GT(report.upgradesBought, 0) << "the player spends what the races pay";
}

}  // namespace
}  // namespace skidline::test
