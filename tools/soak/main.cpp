// Plays the game for a long time with nothing drawn, and exits non-zero if anything went wrong.

#include <algorithm>
#include <array>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "suites.h"

namespace skidline::soak {
namespace {

// One row of the table below: the name typed on the command line and the function that runs the
// suite. The function returns false when a check fails.
struct Suite {
    const char* name;
    bool (*run)(const Options&);
};

// The suites run in this order, whatever order the command line names them in. The accepted names
// come from here as well, so a new row is enough for a suite to be chosen by name and to run by
// default. Its description has to be added to the text below by hand.
constexpr std::array kSuites{
    Suite{"races", RunRaces},   Suite{"unsteered", RunUnsteered}, Suite{"career", RunCareer},
    Suite{"taps", RunTaps},     Suite{"kills", RunKills},         Suite{"claims", RunClaims},
    Suite{"copies", RunCopies}, Suite{"stores", RunStores},       Suite{"mutations", RunMutations},
    Suite{"memory", RunMemory}, Suite{"entries", RunEntries},     Suite{"nesting", RunNesting},
    Suite{"clocks", RunClocks},
};

// Printed as the footer of the help. It is a raw string, so its line breaks and the spaces that
// align its columns come out as typed. The numbers in it are plain text and do not follow the
// code: the career's targets of 2, 6 and 11, its twelve races and its 8 seeds repeat constants in
// that suite, and have to be changed along with them.
constexpr const char* kFigures =
    R"(Each suite prints its figures, one "name: value" a line, and fails if any check does.

races       every level, 20 seeds over the four difficulties: places, respawns per car-lap, and races that
            did not finish or looped through respawns (both must be 0)
unsteered   every level with the gas held and no steering: unsteered_wins must be 0
taps        200,000 random taps, drags, keys, focus changes, clock jumps and restarts over 40 seeds:
            tap_negative_balances counts actions after which money or diamonds were below 0, and
            tap_strandings sessions after which Escape, closing buttons and the race button reached no race;
            a seed that crashed or logged an unexpected error counts in tap_failures
kills       500 kills of the game's own program as it races and saves, on 30 data folders, each played by
            keys on an X server of its own: kills_mid_save landed after a write of the record began and before
            it was renamed; kill_failures counts runs after which the folder held neither the record before
            nor a whole later one, or whose start did not take the record as it was; blocked_folder_failures
            counts a full or read-only data folder that stopped the game or lost what was saved
claims      600 games on 30 data folders, each killed at one of the writes, renames and removals of the
            record, the preferences and the journal while it pays a daily gift, opens a chest or pays a race
            (claim_kills_gifts, _chests, _races); a rehearsal of the same claim on a copy of the folder tells what
            it leaves. After each kill both files must be as before the claim or both as after it:
            claim_paid_twice counts a record that holds the claim beside preferences that do not (it would pay
            again), claim_lost the other way round, claim_mixed anything else; claim_crashes and claim_hangs
            must be 0 too
copies      20 rounds of a second copy of the game's program started on the data folder of one that plays,
            on an X server of their own: the second must end non-zero with one line that says why while the
            first plays on, and once the first is killed a third must play; two_copies_failures counts rounds
            that did not
stores      a returning player whose record or store cannot be read, is damaged on a full disk, or whose disk is
            full or folder read-only, started three times, trying the day's gift each time: unusable_gifts_paid
            (gifts paid that could not be saved), unusable_starts_untold (starts that did not say on screen that
            progress cannot be saved), unusable_overwritten and unusable_crashes must all be 0
mutations   5,000 starts on a damaged save and preference file (cut, bit flips, wrong types, huge numbers,
            missing and unknown keys): mutations_set_aside files were kept as copies; mutation_unplayable
            starts reached no race, mutation_lost replaced an unreadable file without a copy, and
            mutation_unreadable_rewrites wrote what the next start could not read
entries     a FIFO, a device and a folder in place of each of the 13 files that the game opens in its data
            folder (the record, the preferences, the orders and the notifications and their temporary files,
            the three analytics files, the damaged copies), each on a returning player's folder played by keys on
            an X server of its own: entry_hangs counts starts that drew no frame or that SIGTERM did not end,
            entry_crashes starts that ended badly, and entry_failures also those that logged the entry again and
            again or lost what was saved
nesting     the record, the preferences, the orders and the notifications nested 100,000 deep and just within
            the bound: nesting_set_aside files were kept as damaged copies; nesting_failures counts hangs,
            crashes, deep files not kept and sound ones taken for damaged
clocks      300 chests, gifts and mode refills started with the clock up to 240 h off either way and then put
            right, over 12 seeds: clock_overlong_waits timers then waited longer than their own length (a refill
            may wait as much longer as the clock was put back within one period), clock_paid_twice paid again,
            clock_lost never came due or paid nothing
memory      50 races in a row, nothing drawn: resident memory after the 5th and the 50th; memory_growth must
            stay within 10 %
career      a fair player's first twelve races over 8 seeds, with no ads or purchases: the race after which an
            upgrade, a mode and a second car first came (medians; at most 2, 6 and 11)

A failure names its seed on the error stream, and the same seed plays the same way again.)";

// Reads the command line, runs the chosen suites one after another and returns the exit code. A
// suite that fails does not stop those after it, so one run reports every failing suite.
int Run(int argc, char** argv) {
    std::vector<std::string> known, chosen;
    // Filled before the options are declared, because the check on the suite names takes the list
    // as it stands then.
    for (const Suite& suite : kSuites) known.emplace_back(suite.name);
    // hardware_concurrency may return 0 when the number is not known, and max turns that into one
    // worker. The cast gives max two arguments of the same type.
    Options options{.workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency()))};

    CLI::App app("Races every level and tries to break the game.");
    // Takes several names, and refuses one that is not in the table. With none given, chosen stays
    // empty, which the loop below reads as all of them.
    app.add_option("suite", chosen, "The suites to run; all of them by default")->check(CLI::IsMember(known));
    // This and the options below write straight into options while the line is parsed, so whatever
    // is not given keeps the value it had before.
    app.add_flag("--quick", options.quick, "Run a short form");
    app.add_flag("--verbose", options.verbose, "Print a line for every run");
    // The check refuses zero and negative numbers, so together with the default above the suites
    // get at least one worker.
    app.add_option("--jobs", options.workers, "Processes at a time")->check(CLI::PositiveNumber);
    app.add_option("--only", options.only, "Race only the levels whose name contains this, such as Meadow");
    app.add_option("--count", options.count,
                   "Taps, kills, claims, rounds of copies, mutations, clock jumps or races in place of the "
                   "suite's own number, such as 20000 taps")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed,
                   "Replay only this seed of taps, kills, claims, mutations or clock jumps")
        ->check(CLI::PositiveNumber);
    app.footer(kFigures);
    // This macro returns from the function when parsing ends the run: with 0 after the help was
    // asked for, and with another code after a bad argument. No suite has started by then. The
    // options have to be declared before it, or they would be refused as unknown.
    CLI11_PARSE(app, argc, argv);

    bool passed = true;
    for (const Suite& suite : kSuites) {
        // Skips a suite only when names were given and its own is not among them. The names are
        // compared as text, since one side is a std::string. For "taps races taps" this runs races
        // and then taps, each once.
        if (!chosen.empty() && std::ranges::count(chosen, suite.name) == 0) continue;
        if (suite.run(options)) continue;
        // Goes to the error stream, so that it stays apart from the figures on standard output.
        fmt::print(stderr, "The suite \"{}\" failed\n", suite.name);
        // Nothing sets this back to true, so one failure decides the exit code even if later
        // suites pass.
        passed = false;
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace skidline::soak

// Turns an exception that leaves Run into a message and a failing exit code. Without the handler
// it would end the program through std::terminate, and its message might not be printed. An
// exception thrown in one suite also ends the run, so the suites after it do not start.
int main(int argc, char** argv) {
    try {
        return skidline::soak::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
