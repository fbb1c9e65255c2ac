// The races that nothing draws, in this process, on the test driver's hand-driven clock.

#include <chrono>
#include <ctime>

#include "bench.h"
#include "driver/autopilot.h"
#include "driver/game.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"

namespace skidline::bench {
namespace {

using test::Autopilot;
using test::Game;

/// Long enough for the cars to spread out over the track.
constexpr float kCostSeconds = 60;

/// Of the whole process, so that work handed to other threads counts too.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void EnterTrack(Game& game, const std::string& track, int drivers) {
    LevelInGamemode& level = game.Hub().gameModes.front().levels.front();
    level.sceneName = track;
    level.driversAmoutnt = drivers;
    game.Play();
}

}  // namespace

double SimulationSpeed(const std::string& track) {
    Game game;
    EnterTrack(game, track, kDrivers);
    Autopilot player(game);
    // The countdown waits whatever the processor does, so it would only dilute the figure.
    player.DriveUntil([] { return Find<DriversController>()->playerPosition->raceStarted; });
    const double start = Time::Now();
    const auto wallStart = std::chrono::steady_clock::now();
    player.DriveToTheFlag();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    return (Time::Now() - start) / wall.count();
}

double SimulationCost(const std::string& track, int drivers) {
    Game game;
    EnterTrack(game, track, drivers);
    Autopilot player(game);
    const double start = CpuSeconds();
    player.DriveFor(kCostSeconds);
    return (CpuSeconds() - start) / kCostSeconds;
}

}  // namespace skidline::bench
