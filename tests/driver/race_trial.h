#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"

namespace skidline::test {

/// One level of one game mode.
struct ModeLevel {
    std::string mode;
    int index = 0;
    std::string track;

    /// Letters, digits and underscores only, as in "Main_1_Meadow".
    std::string Name() const;
};

/// Read from the configuration, so no world is needed.
std::vector<ModeLevel> EveryLevel();

/// A race to be driven by the autopilot.
struct RaceTrial {
    ModeLevel level;
    Difficulty difficulty = Difficulty::NORMAL;
    std::uint64_t seed = 1;
    bool portrait = false;
    bool steers =
        true;  ///< Otherwise the player only holds the gas, and the trial ends when a rival finishes.
    float frameSeconds = 1.0f / 30;
};

/// Plain data, so that it can cross from one process to another.
struct RaceReport {
    int place = 0;
    float seconds = 0;     ///< The player's time.
    float margin = 0;      ///< Seconds between the player and the best rival at the flag; positive for a win.
    float closeShare = 0;  ///< Of the player's time, spent with a rival within a second or so.
    int placeChanges = 0;  ///< The player's, looked at once a second.
    std::array<int, 4> placeByQuarter{};  ///< The player's, at the end of each quarter of the distance.
    int unfinishedCars = 0;               ///< Those that took more than three times the usual time.
    int carLaps = 0;
    int respawns = 0;
    int respawnLoops = 0;             ///< Times that a car was respawned three times running at one node.
    std::array<char, 160> mishaps{};  ///< Text: where along the lap the first respawns and stalls happened.
};

/// Starts the whole game and drives until every car has finished or time is up.
RaceReport RunTrial(const RaceTrial& trial);

}  // namespace skidline::test
