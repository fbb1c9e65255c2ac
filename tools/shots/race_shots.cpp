/*
 * Takes a picture of the starting grid and then four more as the autopilot drives the lap.
 */
#include "driver/autopilot.h"
#include "driver/game.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"
#include "shots.h"

namespace skidline::test {
namespace {

TEST_P(Shots, RaceInTheField) {
    Game game = Game::InRace({}, 0, {.portrait = IsPortrait()});
    game.Wait(1.3f);
    Snap(game, "race_grid");

    Autopilot player(game);
    for (const double progress : {1.08, 1.3, 1.55, 1.8}) {
        player.DriveUntil([&] { return Find<DriversController>()->playerPosition->carProcents > progress; });
        // The name holds the percentage past 1: 1.08 gives race_lap_08 and 1.3 gives race_lap_30.
        Snap(game, fmt::format("race_lap_{:02.0f}", (progress - 1) * 100));
    }
}

}  // namespace

}  // namespace skidline::test
