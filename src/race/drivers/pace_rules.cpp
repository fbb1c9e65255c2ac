/*
 * Decides how much faster or slower an opponent should go, without touching the car itself.
 * `DecidePace` tries the end of the lap first, then a lead, then a deficit, and combines the lead
 * tables with the car's band and the difficulty. `LeadOnCircuit` supplies the lead where distances
 * restart every lap.
 */
#include "race/drivers/pace_rules.h"

#include <array>
#include <cmath>
#include <span>

namespace skidline {
namespace {

struct Handicap {
    double fromLead;
    float slowDown;
};

constexpr float kLapEndSlowDown = 15;
constexpr std::array<Handicap, 2> kLapEndHandicaps{{{200, 30}, {150, 20}}};
constexpr std::array<Handicap, 5> kLeaderHandicaps{{{200, 30}, {150, 20}, {100, 15}, {30, 5}, {10, 3}}};

// The first matching row wins, so the tables must run from the longest lead down. A leader 120
// ahead misses 200 and 150 and gets 15.
std::optional<float> SlowDownFor(double lead, std::span<const Handicap> longestLeadFirst) {
    for (const Handicap& row : longestLeadFirst) {
        if (lead >= row.fromLead) return row.slowDown;
    }
    return std::nullopt;
}

float LeaderPace(const PaceSituation& situation, const StartingBand& band, const PaceDifficulty& difficulty) {
    const bool isGettingAway =
        situation.lap == 0 ||
        (situation.lap == 1 && situation.lapFraction <= difficulty.enemyHelperStartProcent);
    if (isGettingAway) return band.startSpeedBooster;
    const std::optional<float> slowDown = SlowDownFor(situation.lead, kLeaderHandicaps);
    // A lead of 120 in the band {-1, 2} gives -1 - 1 - (15 + 2) = -19.
    return band.startSpeedBooster - 1 - (slowDown ? *slowDown + band.minusSpeedBoost : 0);
}

std::optional<float> ChaserPace(double lead, const StartingBand& band) {
    if (lead < -10) return band.startSpeedBooster + 7;
    // From -10 to -5, and from -2 up to 0, no pace is returned, so the last one stays in force.
    if (lead > -5 && lead < -2) return band.startSpeedBooster + 3;
    return std::nullopt;
}

}  // namespace

StartingBand BandOf(float gridShare) {
    if (gridShare < 0.25f) return {1, 0};
    if (gridShare < 0.5f) return {0, 0};
    if (gridShare <= 0.75f) return {-1, 2};
    return {-2, 5};
}

std::optional<PaceDifficulty> PaceDifficultyOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::EASY: return PaceDifficulty{0.5f, 0.8f, -2};
        case Difficulty::NORMAL: return PaceDifficulty{0.6f, 0.85f, 0};
        case Difficulty::HARD: return PaceDifficulty{0.8f, 0.9f, 0};
        case Difficulty::VERY_HARD: return PaceDifficulty{0.95f, 1, 1};
    }
    return std::nullopt;
}

double LeadOnCircuit(const Headway& car, const Headway& player) {
    // Not from the lap counters: a racing line can start over a step before or after its car's lap is
    // counted.
    const double withinLap = car.distance / car.lineLength - player.distance / player.lineLength;
    // On lines of 1000, a car at 50 with progress 2.05 and a player at 950 with 1.95 give
    // round(0.1 + 0.9) = 1 lap, and so a lead of 50 - 950 + 1000 = 100.
    const double laps = std::round(car.progress - player.progress - withinLap);
    return car.distance - player.distance + laps * (laps > 0 ? player.lineLength : car.lineLength);
}

PaceDecision DecidePace(const PaceSituation& situation, const StartingBand& band,
                        const PaceDifficulty& difficulty) {
    // Tested before the lead, so cars behind the player are slowed here too: at -40 in the band
    // {-2, 5} the pace is -15 - 5 = -20.
    if (situation.lapFraction >= difficulty.finishStopProcent) {
        return {-SlowDownFor(situation.lead, kLapEndHandicaps).value_or(kLapEndSlowDown) -
                band.minusSpeedBoost};
    }
    if (situation.lead > 0) return {LeaderPace(situation, band, difficulty), PaceDecision::Steering::Relaxed};
    if (situation.lead < 0 && situation.gridShare < 0.5f) {
        return {ChaserPace(situation.lead, band), PaceDecision::Steering::Sharp};
    }
    return {};
}

}  // namespace skidline
