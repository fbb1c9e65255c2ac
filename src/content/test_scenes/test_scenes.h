#pragma once

#include <span>

namespace skidline {

struct TestScene {
    const char* name;
    void (*build)();
};

/// The scenes that `--test-mode --scene NAME` opens and no player reaches.
std::span<const TestScene> TestScenes();
/// Adds them to the current world.
void AddTestScenes();

// Their builders.

/// A car to drive with the arrows, a ramp, a wall and a parked car.
void BuildProvingGround();
/// The earlier ways of driving, side by side under the same keys.
void BuildPrototypes();
/// The older result screen, on a sample outcome.
void BuildOlderResults();
/// Crates that come out of the pool and go back.
void BuildPoolTest();
/// A car that sheds debris, and a wall.
void BuildDebrisTest();
/// A van to throw balls at.
void BuildDentTest();
/// The race camera on a car outside a race.
void BuildCameraTest();
/// Spline users and an odd font for the diagnostics to find.
void BuildDiagnostics();
/// The earlier garage.
void BuildOlderViewer();
/// A race under the earlier upgrade panel.
void BuildOlderRacePanel();
/// Whatever no other scene carries.
void BuildSpareComponents();
/// The earlier daily reward panel, with a button that brings it back.
void BuildOlderDailyRewards();

}  // namespace skidline
