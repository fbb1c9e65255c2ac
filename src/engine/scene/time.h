#pragma once

#include "engine/base/dice.h"

namespace skidline {

class WallClock;

namespace detail {

struct Clocks {
    const WallClock* wall = nullptr;
    Dice dice{0};
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
    double unstepped = 0;  ///< Scaled time that no fixed step has covered yet.
    bool inFixedStep = false;
    long frameCount = 0;
};

/// The world's clocks, kept at hand rather than looked up among its locals: the game reads them hundreds of
/// thousands of times a race, so the readings below are inline. Set while a world exists.
inline Clocks* currentClocks = nullptr;

[[noreturn]] void ThrowNoClocks();

inline Clocks& CurrentClocks() {
    if (!currentClocks) ThrowNoClocks();
    return *currentClocks;
}

}  // namespace detail

/// The current world's clocks, in seconds.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long, so that a stall does not make the game leap.
inline constexpr float kLongestFrame = 0.1f;

/// Scaled time since the world began.
inline double Now() {
    return detail::CurrentClocks().now;
}
/// The frame's scaled length, or `kFixedStep` during a fixed step.
inline float Delta() {
    const detail::Clocks& clocks = detail::CurrentClocks();
    return clocks.inFixedStep ? kFixedStep : clocks.delta;
}
inline double RealNow() {
    return detail::CurrentClocks().realNow;
}
inline float RealDelta() {
    return detail::CurrentClocks().realDelta;
}
inline long FrameCount() {
    return detail::CurrentClocks().frameCount;
}

/// 0 pauses fixed steps, scaled waits and scaled tweens.
float Scale();
void SetScale(float scale);

/// Whether a fixed step is yet to come in this frame: from `Phase::BeforeSteps`, whether any is.
bool StepDue();
/// How far the frame lies between the last fixed step (0) and the next (1).
float StepFraction();

const WallClock& Wall();

}  // namespace Time

/// The dice of the game's rules. Effects that are only seen or heard keep their own, so that they never
/// change how a seeded game plays.
Dice& Random();

}  // namespace skidline
