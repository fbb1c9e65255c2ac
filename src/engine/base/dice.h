#pragma once

#include <cstdint>

namespace skidline {

/// A seeded random source that gives the same numbers on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform from `min` to `end` - 1; `min` when that range is empty.
    int Range(int min, int end) {
        if (end <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

    /// Passes over that many draws, as if they had been made: the same numbers follow.
    void Skip(std::uint64_t draws) { state += draws * kStep; }

    /// A uniformly chosen element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    static constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15;

    std::uint64_t Next() {  // SplitMix64
        std::uint64_t z = state += kStep;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state;
};

}  // namespace skidline
