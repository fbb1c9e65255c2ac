#pragma once

#include <optional>

#include "core/enums.h"

namespace skidline {

/// How an opponent's place on the grid shades its speed, in units/s: the front starters stay the quickest.
struct StartingBand {
    float startSpeedBooster = 0;
    float minusSpeedBoost = 0;  ///< Extra slow-down whenever it is held back.
};

/// `gridShare` is the car's creation number over the number of drivers.
StartingBand BandOf(float gridShare);

/// How hard the opponents fight. The two shares are fractions of a lap.
struct PaceDifficulty {
    float enemyHelperStartProcent = 0.3f;  ///< Up to here in lap 1, a leader is not held back.
    float finishStopProcent = 0.8f;        ///< From here on in every lap, every opponent is.
    float topSpeedOffset = 0;
};

/// Empty for a value that is no known difficulty.
std::optional<PaceDifficulty> PaceDifficultyOf(Difficulty difficulty);

/// How far a car has come.
struct Headway {
    double distance = 0;  ///< Along its racing line; on a circuit it starts again at every lap.
    double lineLength = 0;
    double progress = 0;  ///< In laps.
};

/// How far `car` is ahead of `player` on a circuit, whole laps included; negative when behind.
double LeadOnCircuit(const Headway& car, const Headway& player);

/// Where an opponent is in the race.
struct PaceSituation {
    double lead = 0;  ///< Over the player, in units along the road; negative when behind.
    int lap = 0;
    double lapFraction = 0;
    float gridShare = 0;
};

struct PaceDecision {
    enum class Steering { Unchanged, Relaxed, Sharp };

    std::optional<float> pace;  ///< Added to the top speed; empty keeps the last.
    Steering steering = Steering::Unchanged;
};

PaceDecision DecidePace(const PaceSituation& situation, const StartingBand& band,
                        const PaceDifficulty& difficulty);

}  // namespace skidline
