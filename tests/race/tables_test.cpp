/*
 * Pins down the rules for the starting grid, the speedometer and the rivals' pace by calling plain
 * functions with fixed inputs, with no race running.
 */
#include <gmock/gmock.h>

#include "race/drivers/drivers_controller.h"
#include "race/drivers/pace_rules.h"
#include "race/race_controller.h"

namespace skidline::test {
namespace {

using Slots = std::vector<GridSlot>;

TEST(RaceGrid, FillsPivotByPivotAndThenAShortRow) {
    // Eight cars on three pivots make two full rows, filled pivot by pivot; the two left over go
    // to pivots 0 and 1 in row 2. The third number is the line, which follows the pivot.
    EXPECT_EQ(
        LayOutGrid(8, 3, 3),
        (Slots{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 0, 2}, {2, 1, 2}, {0, 2, 0}, {1, 2, 1}}));
    EXPECT_EQ(LayOutGrid(2, 4, 4), (Slots{{0, 0, 0}, {1, 0, 1}}));
    EXPECT_EQ(LayOutGrid(3, 3, 2), (Slots{{0, 0, 0}, {1, 0, 1}, {2, 0, 1}}))
        << "a pivot without a line takes the last";
}

TEST(RaceSpeedometer, CapsTruncatesAndAddsTheBonusOnlyWhenMoving) {
    EXPECT_EQ(ShownSpeed(80, ShownSpeedBonus(1000)), 512);
    // A crawl of 0.5 shows 1 without the 250, so the bonus needs more than a speed above zero.
    EXPECT_EQ(ShownSpeed(0.5f, 250), 1);
    EXPECT_EQ(ShownSpeed(-20, 250), 0);
    EXPECT_EQ(ShownSpeedBonus(-8), 0);
    EXPECT_EQ(ShownSpeedBonus(2000), 350);
}

TEST(RacePace, BandsOfAnEightCarGrid) {
    const std::pair<float, float> expected[] = {{1, 0}, {0, 0}, {0, 0}, {-1, 2}, {-1, 2}, {-1, 2}, {-2, 5}};
    for (int car = 1; car <= 7; ++car) {
        // The shares run from 1/8 to 7/8. Values change between 1/8 and 2/8, between 3/8 and 4/8,
        // and between 6/8 and 7/8.
        const StartingBand band = BandOf(static_cast<float>(car) / 8);
        EXPECT_EQ(std::pair(band.startSpeedBooster, band.minusSpeedBoost), expected[car - 1])
            << "car " << car;
    }
}

TEST(RacePace, TheLeadOnACircuitCountsWholeLaps) {
    // The two lines differ in length, and a missing lap is measured on the trailing car's line:
    // 700 - 1000 - 51 = -351, but 20 + 1020 - 990 = 50.
    const auto lead = [](double distance, double progress, double playerDistance, double playerProgress) {
        return LeadOnCircuit({distance, 1000, progress}, {playerDistance, 1020, playerProgress});
    };
    EXPECT_EQ(lead(500, 2.5, 408, 2.4), 92);
    EXPECT_EQ(lead(700, 1.7, 51, 2.05), -351) << "the player has crossed the line";
    EXPECT_EQ(lead(20, 2.02, 990, 1.97), 50) << "the rival has";
    EXPECT_EQ(lead(500, 1.5, 408, 2.4), -908) << "about to be lapped";
    EXPECT_EQ(lead(999, 2.0, 1010, 1.99), -11) << "the lap is counted before the racing line starts over";
}

TEST(RacePace, HoldsLeadersBackAndSpursFrontStartersOn) {
    using enum Difficulty;
    using enum PaceDecision::Steering;
    const struct {
        Difficulty difficulty;
        PaceSituation situation;  // lead, lap, fraction, grid share
        // An empty pace differs from 0: it means the decision sets none. On EASY, a lead of 10
        // instead of 9 takes a grid share of 0.9 from -3 to -11.
        std::optional<float> pace;
        PaceDecision::Steering steering;
    } cases[] = {
        {EASY, {120, 2, 0.85, 0.9f}, -20, Unchanged}, {EASY, {150, 2, 0.85, 0.1f}, -20, Unchanged},
        {EASY, {200, 2, 0.85, 0.5f}, -32, Unchanged}, {EASY, {-50, 2, 0.85, 0.1f}, -15, Unchanged},
        {VERY_HARD, {5, 2, 0.99, 0.1f}, 0, Relaxed},  {NORMAL, {300, 1, 0.55, 0.1f}, 1, Relaxed},
        {EASY, {300, 1, 0.55, 0.1f}, -30, Relaxed},   {EASY, {9, 2, 0.5, 0.9f}, -3, Relaxed},
        {EASY, {10, 2, 0.5, 0.9f}, -11, Relaxed},     {EASY, {30, 2, 0.5, 0.3f}, -6, Relaxed},
        {EASY, {120, 2, 0.5, 0.5f}, -19, Relaxed},    {HARD, {-3, 2, 0.5, 0.1f}, 4, Sharp},
        {HARD, {-7, 2, 0.5, 0.1f}, {}, Sharp},        {HARD, {-10, 2, 0.5, 0.1f}, {}, Sharp},
        {HARD, {-12, 2, 0.5, 0.3f}, 7, Sharp},        {HARD, {-12, 2, 0.5, 0.5f}, {}, Unchanged},
        {HARD, {0, 2, 0.5, 0.1f}, {}, Unchanged},
    };
    for (const auto& each : cases) {
        // The loop variable is a reference into the array, so the subtraction gives the row's
        // index.
        SCOPED_TRACE(&each - cases);
        const PaceDecision decision = DecidePace(each.situation, BandOf(each.situation.gridShare),
                                                 PaceDifficultyOf(each.difficulty).value());
        EXPECT_EQ(decision.pace, each.pace);
        EXPECT_EQ(decision.steering, each.steering);
    }
}

}  // namespace

}  // namespace skidline::test
