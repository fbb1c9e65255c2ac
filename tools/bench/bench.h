#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace skidline::bench {

inline constexpr int kDrivers = 8;
inline constexpr glm::ivec2 kScreenSize{1280, 720};
/// A drawn race times every frame for this long from this far after the green light, when the cars are among
/// the props.
inline constexpr double kStretchStartSeconds = 12, kStretchSeconds = 10;

/// One race of the game's own loop, drawn in a real window, in a process of its own.
struct DrawnRace {
    double coldLoad = 0;         ///< Seconds from the launch of the process to the race's first shown frame.
    double framesPerSecond = 0;  ///< Shown, mid-race.
    double medianFrame = 0;      ///< Milliseconds from one shown frame to the next, mid-race.
    double worstFrame = 0;
    double meanFrameCpu = 0;    ///< Milliseconds of the main thread's processor time before the drawing.
    std::string worstFrameHad;  ///< What went on in the worst frame.
    int frames = 0, propsBroken = 0, saves = 0;
    double warmReload = 0;     ///< Seconds from asking for the same track again to its first shown frame.
    double peakMegabytes = 0;  ///< Resident, from the launch to the flag, or to the end of the stretch timed.
    bool toTheFlag = false;
};

/// Starts this program again with the options that make it `RaceDrawnHere`, and reads what it found.
DrawnRace RaceDrawn(const std::string& track, bool toTheFlag);
/// Plays the race as a player's game would, autopiloted, and prints what `RaceDrawn` reads.
void RaceDrawnHere(const std::string& track, bool toTheFlag);

/// Race seconds after the countdown over wall seconds, with nothing drawn.
double SimulationSpeed(const std::string& track);
/// Processor seconds, of every thread, per second of racing with nothing drawn, countdown included.
double SimulationCost(const std::string& track, int drivers);

/// Runs this program and `other` in turn `pairs` times each, with the same arguments, and prints both builds'
/// figures and their ratios.
void Pair(const std::string& other, const std::vector<std::string>& arguments, int pairs);

}  // namespace skidline::bench
