#pragma once

namespace skidline {

/// The summary that a finished race hands to the rewards.
struct RaceData {
    int playerPosition = 0;  ///< From 1.
    int scoreForCrash = 0;   ///< Money from the props that the player broke.
    float raceTime = 0;      ///< Seconds.
    bool inBonusLevel = false;
};

}  // namespace skidline
