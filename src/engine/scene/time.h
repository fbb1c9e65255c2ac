#pragma once

#include "engine/base/dice.h"

namespace skidline {

class WallClock;

/// The current world's clocks, in seconds.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long, so that a stall does not make the game leap.
inline constexpr float kLongestFrame = 0.1f;

/// Scaled time since the world began.
double Now();
/// The frame's scaled length, or `kFixedStep` during a fixed step.
float Delta();
double RealNow();
float RealDelta();
long FrameCount();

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
