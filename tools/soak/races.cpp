/*
 * Plans races over levels, seeds, difficulties and orientations, runs each in a process of its own
 * and judges the reports. RunRaces sums them in tallies and fails on an unfinished race or a
 * respawn loop. RunUnsteered switches the steering off in a smaller plan and fails if the player
 * still wins. Reports come back in the order of the trials, and the shared index is all that ties
 * a report to its trial.
 */
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/game_modes.h"
#include "driver/race_trial.h"
#include "suites.h"
#include "workers.h"

namespace skidline::soak {
namespace {

using test::RaceReport;
using test::RaceTrial;

// Indexed by the value of a Difficulty, so the order must follow that enum. The length also sets
// how PlanTrials deals out the seeds.
constexpr std::array kDifficulties{"easy", "normal", "hard", "very_hard"};
constexpr int kSeeds = 20, kQuickSeeds = 4, kUnsteeredSeeds = 4;

/// The sum of some races.
struct Tally {
    int races = 0, unfinished = 0, respawnLoops = 0, respawns = 0, carLaps = 0;
    float seconds = 0, closeShare = 0;
    std::array<int, 8> places{};  ///< How often the player came first, second...

    void Add(const RaceReport& race) {
        ++races;
        unfinished += race.unfinishedCars > 0;
        respawnLoops += race.respawnLoops;
        respawns += race.respawns;
        carLaps += race.carLaps;
        seconds += race.seconds;
        closeShare += race.closeShare;
        // Clamped so that `at` cannot throw: a place of 9 is counted in the last slot.
        ++places.at(std::clamp<size_t>(race.place, 1, places.size()) - 1);
    }

    float RespawnsPerLap() const {
        // The max avoids a division by zero when no lap was driven. For example, 6 respawns in 120
        // car-laps give 0.05.
        return static_cast<float>(respawns) / static_cast<float>(std::max(carLaps, 1));
    }

    void Print(std::string_view name) const {
        // A tally can be empty, as `challenges` is when the name filter leaves them out; the
        // averages below would then divide by zero.
        if (races == 0) return;
        const auto count = static_cast<float>(races);
        fmt::print("{}: {:.3f} respawns per car-lap, places {}, {:.0f} s, close to a rival {:.0f} %\n", name,
                   RespawnsPerLap(), fmt::join(places, "/"), seconds / count, 100 * closeShare / count);
    }
};

/// The seeds take the difficulties in turn, and the two orientations, whose controls differ.
std::vector<RaceTrial> PlanTrials(const Options& options, int seeds) {
    std::vector<RaceTrial> trials;
    for (const test::ModeLevel& level : test::EveryLevel()) {
        // An empty `only` is found at position 0 of every name, so it lets all levels through.
        if (level.Name().find(options.only) == std::string::npos) continue;
        for (int seed = 0; seed < seeds; ++seed) {
            // The difficulty changes with each seed and the orientation after every four. On a
            // level of even index, seeds 0 to 3 are not portrait and 4 to 7 are; an odd index
            // swaps them, so even four seeds a level cover both ways across the levels. The stored
            // seed is one higher: a printed seed 6 is 5 here, which is normal and, on an even
            // index, portrait.
            trials.push_back({.level = level,
                              .difficulty = static_cast<Difficulty>(seed % kDifficulties.size()),
                              .seed = static_cast<std::uint64_t>(seed + 1),
                              .portrait = (seed / kDifficulties.size() + level.index) % 2 == 1});
        }
    }
    return trials;
}

void Describe(const RaceTrial& trial, const std::optional<RaceReport>& race) {
    fmt::print(stderr, "{:<28} seed {:>2} {:<9} ", trial.level.Name(), trial.seed,
               kDifficulties.at(static_cast<size_t>(trial.difficulty)));
    if (!race) return fmt::print(stderr, "crashed or logged an error\n");
    // A report must be trivially copyable to come back from its process, so `mishaps` cannot be a
    // std::string. It is printed as a C string and has to end in a null character.
    fmt::print(stderr, "place {} ({}) {:>3.0f} s {:+5.1f}, close {:>3.0f} %, {:>2} changes{}\n", race->place,
               fmt::join(race->placeByQuarter, " "), race->seconds, race->margin, 100 * race->closeShare,
               race->placeChanges, race->mishaps.data());
}

std::vector<std::optional<RaceReport>> RunTrials(const std::vector<RaceTrial>& trials,
                                                 const Options& options) {
    // Without this a mistyped name would run no race at all and pass, as the verdicts only look
    // for trouble.
    if (trials.empty()) throw std::runtime_error("No level's name contains \"" + options.only + "\"");
    return Spread(trials.size(), options.workers, [&](size_t i) { return test::RunTrial(trials[i]); });
}

}  // namespace

bool RunRaces(const Options& options) {
    const std::vector<RaceTrial> trials = PlanTrials(options, options.quick ? kQuickSeeds : kSeeds);
    const std::vector<std::optional<RaceReport>> reports = RunTrials(trials, options);

    // Wrecks are the point of the challenges, so those races stay out of the other respawn figures.
    Tally all, challenges, others;
    std::map<std::string, Tally> byTrack;
    std::array<Tally, kDifficulties.size()> byDifficulty;
    for (size_t i = 0; i < trials.size(); ++i) {
        const RaceTrial& trial = trials[i];
        // A race that died counts as unfinished, which fails the suite. It goes into `all` alone,
        // since it has no figures worth averaging.
        const RaceReport race = reports[i].value_or(RaceReport{.unfinishedCars = 1});
        if (options.verbose || race.unfinishedCars > 0 || race.respawnLoops > 0) Describe(trial, reports[i]);
        all.Add(race);
        if (!reports[i]) continue;
        if (trial.level.mode == GameModes::kChallenges) {
            challenges.Add(race);
        } else {
            // The list holds pointers because a list of tallies would hold copies, and the sums
            // would be lost.
            for (Tally* tally : {&others, &byTrack[trial.level.track],
                                 &byDifficulty.at(static_cast<size_t>(trial.difficulty))})
                tally->Add(race);
        }
    }

    for (const auto& [track, tally] : byTrack) tally.Print(track);
    for (size_t i = 0; i < kDifficulties.size(); ++i) byDifficulty.at(i).Print(kDifficulties.at(i));
    challenges.Print("challenges");
    fmt::print("races: {}\nunfinished: {}\nrespawn_loops: {}\nrespawns_per_lap: {:.3f}\n", all.races,
               all.unfinished, all.respawnLoops, others.RespawnsPerLap());
    return all.unfinished == 0 && all.respawnLoops == 0;
}

bool RunUnsteered(const Options& options) {
    // Four seeds give a race at each difficulty; the single seed of a quick run gives easy only.
    std::vector<RaceTrial> trials = PlanTrials(options, options.quick ? 1 : kUnsteeredSeeds);
    for (RaceTrial& trial : trials) trial.steers = false;
    const std::vector<std::optional<RaceReport>> reports = RunTrials(trials, options);

    int wins = 0, failures = 0;
    for (size_t i = 0; i < trials.size(); ++i) {
        const bool won = reports[i] && reports[i]->place == 1;
        wins += won;
        // A race that died is not a win, so it needs a count of its own to fail the suite.
        failures += !reports[i];
        if (options.verbose || won || !reports[i]) Describe(trials[i], reports[i]);
    }
    fmt::print("unsteered_races: {}\nunsteered_wins: {}\n", trials.size(), wins);
    return wins == 0 && failures == 0;
}

}  // namespace skidline::soak
