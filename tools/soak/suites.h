#pragma once

#include <cstdint>
#include <string>

namespace skidline::soak {

struct Options {
    bool quick = false;      ///< A short form, for a first look.
    bool verbose = false;    ///< A line for every run, on the error stream.
    int workers = 1;         ///< Processes at a time.
    std::string only;        ///< Races only the levels whose name contains this.
    std::uint64_t seed = 0;  ///< Replays only this seed of a random suite; 0 runs them all.
    int count = 0;  ///< Taps, kills, mutations or races in place of the suite's own number; 0 keeps it.
};

// A suite prints its figures, one `name: value` a line, and returns whether it passed.

/// Every level of every mode, with 20 seeds across the four difficulties.
bool RunRaces(const Options& options);
/// Every level of every mode, by a player who holds the gas and never steers.
bool RunUnsteered(const Options& options);
/// Random input over many seeds: no crash or unexpected error, no negative balance, and a way back to a race.
bool RunTaps(const Options& options);
/// Kills the game's program while it saves, and saves into a full and a read-only data folder: nothing saved
/// is lost.
bool RunKills(const Options& options);
/// Kills games at each write of the progress's files while they pay gifts, chests and races: each claim is
/// left whole or unmade.
bool RunClaims(const Options& options);
/// Two copies of the game's program on one data folder: the second refuses, and a killed one lets it go.
bool RunCopies(const Options& options);
/// A record or store that cannot be read or written: no gift is paid, and the game says why.
bool RunStores(const Options& options);
/// Starts on damaged saves and preferences: a race is always reached, and nothing unreadable is lost.
bool RunMutations(const Options& options);
/// Starts the game's own program with a FIFO, a device or a folder in place of each file in its data folder:
/// it never hangs or crashes, and loses nothing.
bool RunEntries(const Options& options);
/// Starts the game's own program on stored files nested 100,000 deep and just within the bound: the first are
/// kept as damaged, with no crash, and the second read.
bool RunNesting(const Options& options);
/// Chests, gifts and mode refills started with the clock up to ten days off either way, and the clock put
/// right: no timer waits longer than its own length, and none pays twice or never.
bool RunClocks(const Options& options);
/// Races in a row: resident memory after the last within 10 % of that after the fifth.
bool RunMemory(const Options& options);

/// A fair player's first races from a new install, over several seeds: when the economy's milestones come.
bool RunCareer(const Options& options);

}  // namespace skidline::soak
