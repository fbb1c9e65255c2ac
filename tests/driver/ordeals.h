#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace skidline::test {

class Game;

// Ways of trying to break the whole game, for the soak and, in short, for the tests. Each returns plain
// figures, and prints a line for each failure, with its seed, on the error stream. Unexpected errors in the
// log fail the caller as everywhere else.

struct RoughPlay {
    int actions = 0;
    int restarts = 0;
    int scenes = 0;            ///< Changes of scene.
    int races = 0;             ///< Of which to a race.
    int negativeBalances = 0;  ///< Actions after which money or diamonds were below 0.
    int strandings = 0;        ///< 1 when the scripted way back to a race did not reach one.
};

/// Random taps, drags, keys, focus changes, clock jumps and restarts, all drawn from `seed`; then Escape,
/// closing buttons and the race button must reach a race.
RoughPlay PlayRoughly(std::uint64_t seed, int actions);

/// From whatever screen is shown: Escape and the buttons that close windows or leave a screen, then the race
/// button. Whether a race is running at the end.
bool FindWayToRace(Game& game);

struct Kills {
    int kills = 0;
    int midSave = 0;   ///< Kills that landed after a write of the record began and before it was renamed.
    int saves = 0;     ///< Writes of the record renamed into place, in all the killed runs together.
    int failures = 0;  ///< Runs after which the folder held neither the record before nor a whole later one,
                       ///< or whose start did not take the record as it was.
};

/// Starts the game's own program on one data folder again and again, on an X server of its own, with keys
/// that play and race, and kills it at a random moment, most often just after a write of the record began.
/// Each next start must find the record as it was before the run or a whole one that the run wrote, and take
/// it as it is. Throws where there is no X server to be had or no way to send it keys.
Kills KillWhileSaving(std::uint64_t seed, int kills, bool verbose = false);

struct ClaimKills {
    int kills = 0;                 ///< Games killed at a write, rename or removal of a file of the progress,
    std::array<int, 3> byClaim{};  ///< while paying a daily gift, opening a chest or paying a race.
    int before = 0;                ///< Kills after which both files were as before the claim,
    int after = 0;                 ///< or both as after it.
    int paidTwice = 0;  ///< The record held the claim and the preferences did not: it would be paid again.
    int lost = 0;       ///< The preferences held it and the record did not: marked claimed and never paid.
    int mixed = 0;      ///< Anything else.
    int crashes = 0;
    int hangs = 0;
    int unsteady =
        0;  ///< Claims that two starts on the same files did not play alike, and that tell nothing.
};

/// Plays a returning player's daily gifts, chests and races in turn in forked games on one data folder, and
/// kills each at one of the writes, renames and removals of the record, the preferences and the journal of
/// its claim. A rehearsal on a copy of the folder tells what the claim leaves; after the kill, the files must
/// be as before the claim or as after it.
ClaimKills KillWhileClaiming(std::uint64_t seed, int kills, bool verbose = false);

struct UnusableFiles {
    int cases = 0;
    int starts = 0;
    int paid = 0;         ///< Gifts paid that could not be saved.
    int untold = 0;       ///< Starts that did not say that progress cannot be saved.
    int overwritten = 0;  ///< Cases whose unusable files were changed.
    int crashes = 0;
};

/// A returning player whose record or store cannot be read, is damaged where nothing can be written, or whose
/// folder is full or read-only: three starts, each trying the day's gift.
UnusableFiles ClaimOnUnusableFiles();

struct TwoCopies {
    int rounds = 0;
    int failures = 0;
};

/// Starts the game's own program on a folder that another copy plays on: the second must say why in one line
/// and end with a failure while the first plays on, and once the first is killed another must start.
TwoCopies StartTwoCopiesOnOneFolder(int rounds);

struct BlockedFolder {
    int cases = 0;
    int failures = 0;
};

/// Plays the game's own program on a full data folder and on a read-only one: it goes on, logs the failed
/// saves and closes well, the old files stay as they were, and the next start takes them as they are.
BlockedFolder SaveIntoBlockedFolders();

struct Mutations {
    int starts = 0;
    int setAside = 0;            ///< Files that the game could not read and kept as a copy.
    int unplayable = 0;          ///< Starts that reached no scene with a way to a race.
    int lost = 0;                ///< Unreadable files replaced without a copy.
    int unreadableRewrites = 0;  ///< Starts after which the game wrote what the next start could not use.
};

/// Damages a returning player's save and preferences in `count` ways drawn from `seed`, and starts on each.
Mutations StartOnMutatedFiles(std::uint64_t seed, int count);

struct UnusableEntries {
    int cases = 0;
    int hangs = 0;     ///< Starts that drew no frame, or that SIGTERM did not end.
    int crashes = 0;   ///< Starts that ended by themselves or badly.
    int failures = 0;  ///< Cases that hung, crashed, logged the entry again and again or lost anything.
};

/// The number of cases below: each file that the game opens in its data folder, in place of which stands a
/// FIFO, a device or a folder.
int UnusableEntryCases();
/// Starts the game's own program on a returning player's folder with one case's entry in place, on an X
/// server of its own, plays it by keys and asks it to close: it must draw, play on and close well, logging
/// the entry once, and keep what was saved. Throws where there is no X server to be had.
UnusableEntries StartOnUnusableEntry(int index);

struct DeepFiles {
    int cases = 0;
    int setAside = 0;  ///< Files kept as damaged copies.
    int hangs = 0;
    int crashes = 0;
    int failures =
        0;  ///< Cases that hung, crashed, were not kept as damaged, or that took a sound file for one.
};

/// The number of cases below: the record, the preferences, the orders and the notifications, each nested
/// 100,000 deep and then just within the bound.
int DeepFileCases();
/// Starts the game's own program on a returning player's folder with one case's file nested: a file nested
/// too deeply must be kept as damaged, and one within the bound read where lists are allowed.
DeepFiles StartOnDeepFile(int index);

struct ClockJumps {
    int jumps = 0;
    int overlong = 0;   ///< Timers that, once the clock was put right, waited longer than their own length.
    int paidTwice = 0;  ///< Chests, gifts or refills that paid again.
    int lost = 0;       ///< Ones that never came due, or paid nothing.
};

/// Starts a chest, claims gifts or spends a mode's last ticket with the clock up to ten days off either way,
/// puts the clock right, and waits each timer out, all drawn from `seed`.
ClockJumps JumpClocks(std::uint64_t seed, int jumps);

struct RaceMemory {
    long early = 0;  ///< Resident bytes after the `early`th race.
    long late = 0;   ///< After the last.
    int races = 0;
    std::array<long, 64> byRace{};  ///< After each of the first races.
};

/// Races one after another in one game, by the meta scene's race button, and measures resident memory.
RaceMemory RaceRepeatedly(int early, int races, bool verbose = false);

}  // namespace skidline::test
