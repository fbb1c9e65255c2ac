#pragma once

namespace skidline {

/// Adds the scenes that `--test-mode --scene NAME` opens and no player reaches.
void AddTestScenes();

// Their builders, a file each.

/// A car to drive with the arrows, a ramp, a wall and a parked car.
void BuildProvingGround();
/// The earlier ways of driving, side by side under the same keys.
void BuildPrototypes();
/// The older result screen, on a sample outcome.
void BuildOlderResults();
/// The earlier daily reward panel, with a button that brings it back.
void BuildOlderDailyRewards();

}  // namespace skidline
