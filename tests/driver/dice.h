#pragma once

#include <random>

namespace skidline::test {

/// The randomness of the ordeals: the same seed draws the same rolls, so that a failure can be replayed.
using Dice = std::mt19937_64;

inline int Roll(Dice& dice, int from, int to) {
    return std::uniform_int_distribution(from, to)(dice);
}

inline float RollFloat(Dice& dice, float from, float to) {
    return std::uniform_real_distribution(from, to)(dice);
}

}  // namespace skidline::test
