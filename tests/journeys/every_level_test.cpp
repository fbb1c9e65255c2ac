/*
 * Runs one race trial for each entry of EveryLevel() and requires that no car is left unfinished,
 * none loops through respawns and the race takes between 55 and 125 seconds.
 */
#include <gmock/gmock.h>

#include "driver/race_trial.h"

namespace skidline::test {
namespace {

class Level : public testing::TestWithParam<size_t> {};

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::Range<size_t>(0, EveryLevel().size()),
                         [](const auto& level) { return EveryLevel()[level.param].Name(); });

TEST_P(Level, IsFinishedByEveryCarInGoodTime) {
    // Odd indices race in portrait, even ones in landscape.
    const RaceReport race =
        RunTrial({.level = EveryLevel()[GetParam()], .portrait = GetParam() % 2 == 1, .frameSeconds = 0.04f});

    EXPECT_EQ(race.unfinishedCars, 0) << race.mishaps.data();
    EXPECT_EQ(race.respawnLoops, 0) << race.mishaps.data();
    EXPECT_THAT(race.seconds, testing::AllOf(testing::Gt(55), testing::Lt(125)));
}

}  // namespace
}  // namespace skidline::test
