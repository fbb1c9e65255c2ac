/*
 * Runs most of the soak suites and boils each one down to printed figures and a verdict. A suite
 * works out its size from the options, hands its seeds or cases to Spread, which runs each job in
 * a forked process, and then adds up the results in this process. A job that died comes back as an
 * empty optional, so the sums use a fallback value for it and the suite fails through a count or a
 * check of its own. The jobs share no state with one another; what they report travels back as
 * plain structs.
 */
#include "driver/ordeals.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "suites.h"
#include "workers.h"

namespace skidline::soak {
namespace {

// The sizes of a full run. A count from the options replaces them, and a quick run takes a fixed
// fraction.
constexpr int kTaps = 200'000, kTapSeeds = 40;
constexpr int kKills = 500, kKillFolders = 30;
constexpr int kClaimKills = 600, kClaimFolders = 30;
constexpr int kCopyRounds = 20;
constexpr int kMutations = 5'000, kMutationBatches = 20;
// The race whose memory is the baseline, and so the fewest races RunMemory will run.
constexpr int kRaces = 50, kEarlyRace = 5;
constexpr double kMemoryGrowth = 0.10;
constexpr int kClockJumps = 300, kClockSeeds = 12;

/// Splits `total` over `parts`, the first ones taking what does not divide.
int Share(int total, int parts, size_t part) {
    // The comparison adds 1 to the parts below the remainder, so the shares of all parts sum to
    // exactly `total`. For 500 over 30 the quotient is 16 and 20 are left: parts 0 to 19 get 17
    // and parts 20 to 29 get 16, or 340 + 160. `parts` must not be 0.
    return total / parts + (static_cast<int>(part) < total % parts);
}

/// The seeds from 1 to `count`, or the one chosen.
std::vector<std::uint64_t> SeedsOf(const Options& options, int count) {
    // Zero means that no seed was chosen. Seeds start at 1, which is why callers pass `chosen[i] -
    // 1` to Share as the part.
    if (options.seed) return {options.seed};
    std::vector<std::uint64_t> seeds(count);
    std::iota(seeds.begin(), seeds.end(), 1);
    return seeds;
}

/// The cases from 0 to `count`, or every third for a short form.
std::vector<int> CasesOf(const Options& options, int count) {
    std::vector<int> cases;
    for (int index = 0; index < count; ++index) {
        // Of 10 cases a short form runs 0, 3, 6 and 9. They keep their numbers, so a case named in
        // the output is the same one in both forms.
        if (!options.quick || index % 3 == 0) cases.push_back(index);
    }
    return cases;
}

/// Runs the cases of a trial of the real program, each in a process of its own; one that crashed or threw
/// counts as a crash and a failure.
template <class Figures>
Figures RunCases(const Options& options, int count, Figures (*run)(int)) {
    const std::vector<int> cases = CasesOf(options, count);
    // Jobs are numbered by their position in `cases`, not by case: in a short form job 2 is case
    // 6. Both the call and the message below therefore go through `cases[i]`.
    const auto runs = Spread(cases.size(), options.workers, [&](size_t i) { return run(cases[i]); });
    Figures all;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]) fmt::print(stderr, "case {}: crashed or threw\n", cases[i]);
        // Setting `cases` to 1 keeps a dead case in the printed total, which would otherwise
        // shrink with each crash.
        const Figures one = runs[i].value_or(Figures{.cases = 1, .crashes = 1, .failures = 1});
        all.cases += one.cases;
        all.hangs += one.hangs;
        all.crashes += one.crashes;
        all.failures += one.failures;
        // Decided at compile time, so figures without a `setAside` can use this template too.
        if constexpr (requires { all.setAside; }) all.setAside += one.setAside;
    }
    return all;
}

}  // namespace

bool RunEntries(const Options& options) {
    const auto all = RunCases(options, test::UnusableEntryCases(), &test::StartOnUnusableEntry);
    fmt::print("entry_cases: {}\nentry_hangs: {}\nentry_crashes: {}\nentry_failures: {}\n", all.cases,
               all.hangs, all.crashes, all.failures);
    // Hangs and crashes are tested in their own right, so the verdict does not rely on a trial
    // counting them as failures as well.
    return all.failures == 0 && all.hangs == 0 && all.crashes == 0;
}

bool RunNesting(const Options& options) {
    const auto all = RunCases(options, test::DeepFileCases(), &test::StartOnDeepFile);
    fmt::print(
        "nesting_cases: {}\nnesting_set_aside: {}\nnesting_hangs: {}\nnesting_crashes: {}\n"
        "nesting_failures: {}\n",
        all.cases, all.setAside, all.hangs, all.crashes, all.failures);
    // Files set aside are printed but do not sway the verdict.
    return all.failures == 0 && all.hangs == 0 && all.crashes == 0;
}

bool RunClocks(const Options& options) {
    const int total = options.count ? options.count : options.quick ? kClockJumps / 10 : kClockJumps;
    const std::vector<std::uint64_t> chosen = SeedsOf(options, kClockSeeds);
    const auto runs = Spread(chosen.size(), options.workers, [&](size_t i) {
        // A chosen seed makes all the jumps itself. Otherwise 300 jumps give each of the 12 seeds
        // 25, and a quick run's 30 give 3 to seeds 1 to 6 and 2 to the others. A count below 12
        // leaves the last seeds with none.
        return test::JumpClocks(chosen[i], options.seed ? total : Share(total, kClockSeeds, chosen[i] - 1));
    });
    test::ClockJumps all;
    int failures = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]) fmt::print(stderr, "seed {}: crashed or logged an unexpected error\n", chosen[i]);
        // Counted here because the default ClockJumps used below does not say that the job died.
        failures += !runs[i];
        const test::ClockJumps run = runs[i].value_or(test::ClockJumps{});
        all.jumps += run.jumps;
        all.overlong += run.overlong;
        all.paidTwice += run.paidTwice;
        all.lost += run.lost;
    }
    fmt::print(
        "clock_jumps: {}\nclock_overlong_waits: {}\nclock_paid_twice: {}\nclock_lost: {}\nclock_failures: "
        "{}\n",
        all.jumps, all.overlong, all.paidTwice, all.lost, failures);
    // The jumps made must also match the plan, so a job that did less than its share cannot pass
    // unnoticed. A replay of one seed is spared that check.
    return failures == 0 && all.overlong == 0 && all.paidTwice == 0 && all.lost == 0 &&
           (options.seed || all.jumps == total);
}

bool RunTaps(const Options& options) {
    const int seeds = options.quick ? 4 : kTapSeeds;
    // Each seed plays the same number of actions: 200,000 / 40 = 5,000 in full and 4,000 / 4 =
    // 1,000 in a quick run. The max keeps that at 1 or more when the count is small. The division
    // drops a remainder, so a count of 99 in a quick run plays 4 * 24 = 96, and the verdict
    // compares no total. A replayed seed plays this same share.
    const int each = std::max(options.count   ? options.count
                              : options.quick ? kTaps / 50
                                              : kTaps,
                              seeds) /
                     seeds;
    const std::vector<std::uint64_t> chosen = SeedsOf(options, seeds);
    const auto plays =
        Spread(chosen.size(), options.workers, [&](size_t i) { return test::PlayRoughly(chosen[i], each); });
    test::RoughPlay all;
    int failures = 0;
    for (size_t i = 0; i < plays.size(); ++i) {
        const test::RoughPlay play = plays[i].value_or(test::RoughPlay{});
        if (!plays[i]) fmt::print(stderr, "seed {}: crashed or logged an unexpected error\n", chosen[i]);
        // A seed fails once however much went wrong in it, so `tap_failures` counts seeds, while
        // the balances and strandings are sums over them.
        const bool failed = !plays[i] || play.negativeBalances > 0 || play.strandings > 0;
        failures += failed;
        if (options.verbose && !failed)
            fmt::print(stderr, "seed {}: {} actions, {} restarts, {} races\n", chosen[i], play.actions,
                       play.restarts, play.races);
        all.actions += play.actions;
        all.restarts += play.restarts;
        all.scenes += play.scenes;
        all.races += play.races;
        all.negativeBalances += play.negativeBalances;
        all.strandings += play.strandings;
    }
    fmt::print(
        "taps: {}\ntap_restarts: {}\ntap_scene_changes: {}\ntap_races: {}\ntap_seeds: "
        "{}\ntap_negative_balances: {}\ntap_strandings: {}\n"
        "tap_failures: {}\n",
        all.actions, all.restarts, all.scenes, all.races, chosen.size(), all.negativeBalances, all.strandings,
        failures);
    return failures == 0;
}

bool RunKills(const Options& options) {
    const int total = options.count ? options.count : options.quick ? kKills / 10 : kKills;
    // Never more folders than kills, so each folder gets at least one: a count of 8 uses 8
    // folders.
    const int folderCount = std::min(kKillFolders, total);
    const std::vector<std::uint64_t> chosen = SeedsOf(options, folderCount);
    const auto runs = Spread(chosen.size(), options.workers, [&](size_t i) {
        // Unlike in RunClocks, a replayed seed keeps its share of the whole run: seed 21 of a full
        // run is part 20 and makes 16 kills, not 500. The verdict therefore does not hold a replay
        // to `total`.
        return test::KillWhileSaving(chosen[i], Share(total, folderCount, chosen[i] - 1), options.verbose);
    });
    test::Kills all;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]) fmt::print(stderr, "seed {}: crashed or logged an unexpected error\n", chosen[i]);
        const test::Kills run = runs[i].value_or(test::Kills{.failures = 1});
        all.kills += run.kills;
        all.midSave += run.midSave;
        all.saves += run.saves;
        all.failures += run.failures;
    }
    // Even a single job is forked, so that a crash in it comes back as an empty result instead of
    // ending this process.
    const auto folders = Spread(1, 1, [](size_t) { return test::SaveIntoBlockedFolders(); });
    const test::BlockedFolder blocked =
        folders.at(0).value_or(test::BlockedFolder{.cases = 2, .failures = 2});
    fmt::print("kills: {}\nkills_mid_save: {}\nkilled_saves: {}\nkill_failures: {}\n", all.kills, all.midSave,
               all.saves, all.failures);
    fmt::print("blocked_folders: {}\nblocked_folder_failures: {}\n", blocked.cases, blocked.failures);
    return all.failures == 0 && (options.seed || all.kills == total) && blocked.failures == 0;
}

bool RunClaims(const Options& options) {
    const int total = options.count ? options.count : options.quick ? kClaimKills / 10 : kClaimKills;
    const int folderCount = std::min(kClaimFolders, total);
    const std::vector<std::uint64_t> chosen = SeedsOf(options, folderCount);
    const auto runs = Spread(chosen.size(), options.workers, [&](size_t i) {
        return test::KillWhileClaiming(chosen[i], Share(total, folderCount, chosen[i] - 1), options.verbose);
    });
    test::ClaimKills all;
    int failures = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]) fmt::print(stderr, "seed {}: crashed or logged an unexpected error\n", chosen[i]);
        failures += !runs[i];
        const test::ClaimKills run = runs[i].value_or(test::ClaimKills{});
        all.kills += run.kills;
        // The indexes stand for gifts, chests and races, in the order of the printed lines below.
        for (size_t claim = 0; claim < all.byClaim.size(); ++claim) all.byClaim[claim] += run.byClaim[claim];
        all.before += run.before;
        all.after += run.after;
        all.paidTwice += run.paidTwice;
        all.lost += run.lost;
        all.mixed += run.mixed;
        all.crashes += run.crashes;
        all.hangs += run.hangs;
        all.unsteady += run.unsteady;
    }
    fmt::print(
        "claim_kills: {}\nclaim_kills_gifts: {}\nclaim_kills_chests: {}\nclaim_kills_races: {}\n"
        "claim_kills_left_before: {}\nclaim_kills_left_after: {}\nclaim_paid_twice: {}\nclaim_lost: {}\n"
        "claim_mixed: {}\nclaim_crashes: {}\nclaim_hangs: {}\nclaim_unsteady: {}\n",
        all.kills, all.byClaim[0], all.byClaim[1], all.byClaim[2], all.before, all.after, all.paidTwice,
        all.lost, all.mixed, all.crashes, all.hangs, all.unsteady);
    // `unsteady` is only reported, as are the kills that left things as before or after the claim.
    return failures == 0 && all.paidTwice == 0 && all.lost == 0 && all.mixed == 0 && all.crashes == 0 &&
           all.hangs == 0 && (options.seed || all.kills == total);
}

bool RunCopies(const Options& options) {
    const int rounds = options.count ? options.count : options.quick ? kCopyRounds / 10 : kCopyRounds;
    const auto runs = Spread(1, 1, [&](size_t) { return test::StartTwoCopiesOnOneFolder(rounds); });
    // For a job that died `rounds` still matches, so it is `failures` that fails the suite.
    const test::TwoCopies copies = runs.at(0).value_or(test::TwoCopies{.rounds = rounds, .failures = rounds});
    fmt::print("two_copies: {}\ntwo_copies_failures: {}\n", copies.rounds, copies.failures);
    return copies.rounds == rounds && copies.failures == 0;
}

// The options change nothing here; there is no short form and no count.
bool RunStores(const Options&) {
    const auto runs = Spread(1, 1, [](size_t) { return test::ClaimOnUnusableFiles(); });
    const test::UnusableFiles stores = runs.at(0).value_or(test::UnusableFiles{.crashes = 1});
    fmt::print(
        "unusable_files: {}\nunusable_starts: {}\nunusable_gifts_paid: {}\nunusable_starts_untold: {}\n"
        "unusable_overwritten: {}\nunusable_crashes: {}\n",
        stores.cases, stores.starts, stores.paid, stores.untold, stores.overwritten, stores.crashes);
    // At least one case must have run, or a trial that found nothing to do would pass with its
    // other counts at zero.
    return stores.cases > 0 && stores.paid == 0 && stores.untold == 0 && stores.overwritten == 0 &&
           stores.crashes == 0;
}

bool RunMutations(const Options& options) {
    const int total = options.count ? options.count : options.quick ? kMutations / 25 : kMutations;
    const std::vector<std::uint64_t> chosen = SeedsOf(options, kMutationBatches);
    const auto runs = Spread(chosen.size(), options.workers, [&](size_t i) {
        // In full each batch makes 5,000 / 20 = 250 starts; a quick run has 5,000 / 25 = 200 to
        // share, or 10 a batch.
        return test::StartOnMutatedFiles(chosen[i], Share(total, kMutationBatches, chosen[i] - 1));
    });
    test::Mutations all;
    int failures = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]) fmt::print(stderr, "seed {}: crashed or logged an unexpected error\n", chosen[i]);
        const test::Mutations run = runs[i].value_or(test::Mutations{});
        failures += !runs[i];
        all.starts += run.starts;
        all.setAside += run.setAside;
        all.unplayable += run.unplayable;
        all.lost += run.lost;
        all.unreadableRewrites += run.unreadableRewrites;
    }
    // The last figure adds the dead batches to the three kinds of damage the verdict tests.
    // `setAside` stays out of it, being no failure.
    fmt::print(
        "mutations: {}\nmutations_set_aside: {}\nmutation_unplayable: {}\nmutation_lost: {}\n"
        "mutation_unreadable_rewrites: {}\nmutation_failures: {}\n",
        all.starts, all.setAside, all.unplayable, all.lost, all.unreadableRewrites,
        failures + all.unplayable + all.lost + all.unreadableRewrites);
    return failures == 0 && all.unplayable == 0 && all.lost == 0 && all.unreadableRewrites == 0 &&
           (options.seed || all.starts == total);
}

bool RunMemory(const Options& options) {
    // Growth is measured from the fifth race, so a count of 3 is raised to 5. A quick run makes
    // 10.
    const int races = std::max(options.count   ? options.count
                               : options.quick ? 2 * kEarlyRace
                                               : kRaces,
                               kEarlyRace);
    // The races share one process, since growth shows only where memory lives on from race to
    // race.
    const auto runs =
        Spread(1, 1, [&](size_t) { return test::RaceRepeatedly(kEarlyRace, races, options.verbose); });
    const test::RaceMemory memory = runs.at(0).value_or(test::RaceMemory{});
    if (options.verbose) {
        // Bounded by the size of `byRace` as well as by the races run, so `at` stays in range.
        for (int race = 0; race < std::min<int>(memory.races, memory.byRace.size()); ++race)
            fmt::print(stderr, "after race {}: {:.1f} MB\n", race + 1, memory.byRace.at(race) / 1e6);
    }
    // From 200 MB early to 218 MB late is a growth of 0.09, which passes; 230 MB would be 0.15,
    // which fails. Without an early figure the growth is set to 1, well over the limit, instead of
    // dividing by zero.
    const double growth = memory.early > 0 ? static_cast<double>(memory.late) / memory.early - 1 : 1;
    fmt::print(
        "memory_races: {}\nmemory_after_race_{}: {:.1f} MB\nmemory_after_race_{}: {:.1f} MB\n"
        "memory_growth: {:.1f} %\n",
        memory.races, kEarlyRace, memory.early / 1e6, races, memory.late / 1e6, 100 * growth);
    return runs.at(0).has_value() && memory.races == races && growth <= kMemoryGrowth;
}

}  // namespace skidline::soak
