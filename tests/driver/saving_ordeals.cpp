// The real program, killed while it saves and saving into blocked folders, driven by keys on an X server of
// its own.

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include "driver/child_process.h"
#include "driver/data_folder.h"
#include "driver/dice.h"
#include "driver/folder_watch.h"
#include "driver/ordeals.h"
#include "driver/virtual_display.h"
#include "engine/base/assets.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kLongestRun = 20s;      ///< Before a run is killed whatever its plan.
constexpr int kWritesToWaitFor = 2;    ///< The most writes of the record that a run may wait for: a start
                                       ///< makes two, as a frame's saves are written as one.
constexpr int kLatestKillMs = 8'000;   ///< Of a kill at a random moment, after the start.
constexpr int kLatestKillUs = 150;     ///< Of a kill at a write, after the parent saw it begin.
constexpr long kFullFolderBytes = 16;  ///< What a file may grow to in a full data folder.
constexpr std::string_view kSaveFailed = "Saving failed";

std::string TemporaryName() {
    return fmt::format("{}.tmp", kSaveName);
}

/// What the parent saw of one run of the game.
struct Sighting {
    int begun = 0;         ///< Writes of the record that began,
    int renamed = 0;       ///< and that were renamed into place.
    bool writing = false;  ///< Whether one had begun and was neither renamed nor removed when the game died.
    bool endedAlone = false;
    double seconds = 0;    ///< From the start to the kill.
    long sinceBegin = -1;  ///< Microseconds from the sight of the last write's beginning to the kill.
    std::optional<std::string> firstRecord;  ///< What the run's first write renamed into place held.
    std::string output;                      ///< The game's.

    /// Whether the change began a write of the record.
    bool See(const FolderWatch::Change& change, const fs::path& folder) {
        if (change.name == kSaveName && (change.kind & IN_MOVED_TO) && ++renamed == 1)
            firstRecord = Contents(folder / kSaveName);
        if (change.name != TemporaryName()) return false;
        if (change.kind & (IN_MOVED_FROM | IN_DELETE)) writing = false;
        if (!(change.kind & IN_OPEN)) return false;
        ++begun;
        writing = true;
        return true;
    }

    std::string Describe() const {
        return fmt::format("{} {:.3f} s after the start, {} writes of the record begun and {} renamed{}{}",
                           endedAlone ? "the game ended by itself" : "killed", seconds, begun, renamed,
                           sinceBegin >= 0 ? fmt::format(", {} µs after the last began", sinceBegin) : "",
                           writing ? ", the last unfinished" : "");
    }
};

/// When to kill a run: at some microseconds after its nth write of the record began, at a moment after its
/// start, or once the first record that it wrote is in place.
struct KillPlan {
    int write = 0;  ///< 0 for a moment; -1 for the first record in place.
    std::chrono::microseconds delay{};
};

KillPlan PlanKill(Dice& dice) {
    if (Roll(dice, 0, 3) == 0) return {.delay = std::chrono::milliseconds(Roll(dice, 0, kLatestKillMs))};
    return {.write = Roll(dice, 1, kWritesToWaitFor),
            .delay = std::chrono::microseconds(Roll(dice, 0, kLatestKillUs))};
}

std::vector<std::string> GameCommand(const fs::path& folder) {
    return {(Assets::ProgramFolder() / "skidline").string(), "--data-dir", folder.string(), "--size",
            "320x240"};
}

/// On the display that `DISPLAY` names, and with no sound card.
ProcessSetup GameSetup() {
    return {.environment = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "ALSOFT_DRIVERS=none"}};
}

std::string Seconds(Dice& dice, int fromMs, int toMs) {
    return fmt::format("{:.3f}", Roll(dice, fromMs, toMs) / 1000.0);
}

/// A player who holds the gas and steers now and then, and presses Return every second or so: that plays on
/// the start screen, starts a race from the garage and takes a race's result. The keys go on past the longest
/// run, for a game that is slow to start on a busy machine.
std::vector<std::string> KeyScript(Dice& dice) {
    std::vector<std::string> script{"xdotool", "keydown", "Up"};
    for (int turn = 0; turn < 3 * (kLongestRun / 1s); ++turn) {
        const std::string side = Roll(dice, 0, 1) ? "Left" : "Right";
        script.insert(script.end(), {"sleep", Seconds(dice, 200, 600), "key", "Return", "keydown", side,
                                     "sleep", Seconds(dice, 100, 500), "keyup", side});
    }
    return script;
}

/// Keys held when the player was stopped stay down in the server.
void ReleaseKeys() {
    ChildProcess release({"xdotool", "keyup", "Up", "Left", "Right", "Return"});
    release.Wait(10);
}

/// Keeps this thread on the processor that it is on for as long as this lives. The game that shares it is
/// mostly held up, not running, when the parent wakes to a write's beginning, so that most kills at a write
/// land before it ends.
struct SharedProcessor {
    SharedProcessor() {
        sched_getaffinity(0, sizeof before, &before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(processor, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    SharedProcessor(const SharedProcessor&) = delete;
    SharedProcessor& operator=(const SharedProcessor&) = delete;
    ~SharedProcessor() { sched_setaffinity(0, sizeof before, &before); }

    int processor = sched_getcpu();
    cpu_set_t before{};
};

/// Starts the game on the folder with keys that play it, and kills it as planned.
Sighting RunAndKill(const fs::path& folder, const FolderWatch& watch, Dice& dice, const KillPlan& plan) {
    Sighting seen;
    const SharedProcessor shared;
    ProcessSetup setup = GameSetup();
    setup.processor = shared.processor;
    const auto start = Clock::now();
    ChildProcess game(GameCommand(folder), setup);
    ChildProcess keys(KeyScript(dice));
    const auto timeUp = start + (plan.write == 0 ? plan.delay : kLongestRun);
    for (bool due = false; !due;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timeUp - Clock::now());
        for (const FolderWatch::Change& change : watch.Next(std::clamp(left, 0ms, 50ms))) {
            const bool begun = seen.See(change, folder);
            due = due || (begun && seen.begun == plan.write) || (plan.write < 0 && seen.renamed > 0);
        }
        if (due && plan.write > 0) {
            const auto sight = Clock::now();
            while (Clock::now() - sight < plan.delay) continue;  // Sleeping would outlast most writes.
            seen.sinceBegin =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sight).count();
        }
        seen.endedAlone = !due && !game.Running();
        due = due || seen.endedAlone || Clock::now() >= timeUp;
    }
    seen.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    game.Stop(SIGKILL);
    keys.Stop(SIGKILL);
    ReleaseKeys();
    for (const FolderWatch::Change& change : watch.Next(0ms)) seen.See(change, folder);
    seen.output = game.Output();
    return seen;
}

std::string Summary(const SavingsForSDKs& record) {
    return fmt::format("money {}, diamonds {}, {} races, {:.3f} s played", record.money, record.diamonds,
                       record.raceCount, record.playTime);
}

/// What the later record lost of the earlier one, or nothing.
std::optional<std::string> Loss(const SavingsForSDKs& earlier, const SavingsForSDKs& later) {
    if (later.money >= earlier.money && later.diamonds >= earlier.diamonds &&
        later.raceCount >= earlier.raceCount && later.playTime >= earlier.playTime)
        return std::nullopt;
    return fmt::format("{} after {}", Summary(later), Summary(earlier));
}

/// What is wrong with the folder after a run that began on the record `before`, or nothing.
std::optional<std::string> Fault(const fs::path& folder, const std::optional<std::string>& before,
                                 const Sighting& seen) {
    if (DamagedCopies(folder) > 0) return "the start set the files aside as damaged";
    if (seen.output.find(" error: ") != std::string::npos) return "the game logged an error";
    const std::optional<SavingsForSDKs> old = before ? FromJson<SavingsForSDKs>(*before) : std::nullopt;
    if (old && seen.firstRecord) {
        const std::optional<SavingsForSDKs> first = FromJson<SavingsForSDKs>(*seen.firstRecord);
        if (!first || first->money != old->money || first->diamonds != old->diamonds)
            return fmt::format("the start's first record held {} where the file held {}",
                               first ? Summary(*first) : "nothing readable", Summary(*old));
    }
    const std::optional<std::string> preferences = Contents(folder / kPreferencesName);
    if (preferences && !nlohmann::json::accept(*preferences)) return "the preferences are not whole";
    const std::optional<std::string> after = Contents(folder / kSaveName);
    if (after == before) return std::nullopt;
    if (!after) return "the record is gone";
    const std::optional<SavingsForSDKs> record = FromJson<SavingsForSDKs>(*after);
    if (!record)
        return fmt::format("the record is neither the one before nor whole: {} bytes", after->size());
    if (old) {
        if (std::optional<std::string> loss = Loss(*old, *record))
            return "the record lost something: " + *loss;
    }
    return std::nullopt;
}

/// Throws unless the X server is up and keys can be sent to it, which the runs need.
void ExpectKeys(const VirtualDisplay& display) {
    if (!display.IsUp()) throw std::runtime_error("Cannot start Xvfb, without which the game gets no keys");
    ChildProcess probe({"xdotool", "getmouselocation"});
    if (probe.Wait(10) != 0) throw std::runtime_error("xdotool cannot reach the X server: " + probe.Output());
}

/// The end of the game's output, for a failure line.
std::string Ending(const std::string& output) {
    constexpr int kLines = 5;
    size_t from = output.size();
    for (int line = 0; line < kLines && from > 0; ++line) {
        const size_t end = output.rfind('\n', from - 1);
        from = end == std::string::npos ? 0 : end;
    }
    if (output.empty()) return "the game printed nothing";
    return "the game's last lines:\n" + output.substr(from == 0 ? 0 : from + 1);
}

/// Plays on a blocked folder until the game reports a failed save. Whether it went on and then closed well,
/// and the reason if not.
std::optional<std::string> PlayBlocked(const fs::path& folder, const ProcessSetup& setup, Dice& dice,
                                       std::string& output) {
    ChildProcess game(GameCommand(folder), setup);
    ChildProcess keys(KeyScript(dice));
    const auto start = Clock::now();
    while (game.Running() && game.Output().find(kSaveFailed) == std::string::npos &&
           Clock::now() - start < kLongestRun)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(1s);  // Playing on.
    const bool running = game.Running(), failed = game.Output().find(kSaveFailed) != std::string::npos;
    const std::optional<int> closed = game.Stop(SIGTERM);
    keys.Stop(SIGKILL);
    ReleaseKeys();
    output = game.Output();
    if (!failed) return "the game reported no failed save";
    if (!running) return "the game ended";
    if (closed != 0) return fmt::format("the game closed with {}", closed.value_or(-SIGKILL));
    return std::nullopt;
}

/// A returning player's folder, full or read-only while the game plays on it. Why it failed, or nothing.
std::optional<std::string> SaveIntoBlockedFolder(const fs::path& folder, bool full, Dice& dice) {
    const FolderWatch watch(folder);
    const Sighting first = RunAndKill(folder, watch, dice, {.write = -1});
    if (!first.firstRecord) return "the game wrote no record to begin with";
    std::error_code ignored;
    fs::remove(folder / TemporaryName(), ignored);
    const std::optional<std::string> save = Contents(folder / kSaveName),
                                     preferences = Contents(folder / kPreferencesName);

    ProcessSetup setup = GameSetup();
    if (full) {
        setup.fileSizeLimit = kFullFolderBytes;
    } else {
        setup.withoutRoot = true;
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    std::string output;
    std::optional<std::string> fault = PlayBlocked(folder, setup, dice, output);
    fs::permissions(folder, fs::perms::owner_all);
    if (!fault &&
        (Contents(folder / kSaveName) != save || Contents(folder / kPreferencesName) != preferences))
        fault = "the files changed";
    if (!fault && fs::exists(folder / TemporaryName())) fault = "a temporary file was left";
    if (fault) return *fault + "; " + Ending(output);

    const Sighting next = RunAndKill(folder, watch, dice, {.write = -1});
    fault = Fault(folder, save, next);
    if (!fault && !next.firstRecord) fault = "the next start wrote no record";
    if (fault) return "the next start: " + *fault + "; " + next.Describe();
    return std::nullopt;
}

/// Keys that play, let go of when this goes, whatever happens.
struct PlayingKeys {
    explicit PlayingKeys(Dice& dice) : keys(KeyScript(dice)) {}
    PlayingKeys(const PlayingKeys&) = delete;
    PlayingKeys& operator=(const PlayingKeys&) = delete;
    ~PlayingKeys() {
        keys.Stop(SIGKILL);
        ReleaseKeys();
    }

    ChildProcess keys;
};

/// Whether the game wrote its first record into the folder in time.
bool WaitForFirstRecord(const FolderWatch& watch) {
    for (const auto start = Clock::now(); Clock::now() - start < kLongestRun;) {
        for (const FolderWatch::Change& change : watch.Next(50ms))
            if (change.name == kSaveName && (change.kind & IN_MOVED_TO)) return true;
    }
    return false;
}

/// A second game on the folder of one that plays, then a third after the first was killed. Why it failed, or
/// nothing.
std::optional<std::string> StartTwoCopies(const fs::path& folder, Dice& dice) {
    const FolderWatch watch(folder);
    ChildProcess first(GameCommand(folder), GameSetup());
    std::optional<PlayingKeys> keys(std::in_place, dice);
    if (!WaitForFirstRecord(watch)) return "the first game wrote no record; " + Ending(first.Output());
    ChildProcess second(GameCommand(folder), GameSetup());
    const std::optional<int> refused = second.Wait(10);
    // What it printed may still be on its way through the pipe.
    for (const auto end = Clock::now() + 2s;
         second.Output().find('\n') == std::string::npos && Clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    const std::string said = second.Output();
    if (!refused) return "the second game played on the same folder";
    if (*refused == 0) return "the second game ended as if all was well";
    if (said.find("another copy of the game is using the data folder") == std::string::npos ||
        std::ranges::count(said, '\n') != 1)
        return "the second game did not say why in one line: " + said;
    if (!first.Running()) return "the first game ended";
    first.Stop(SIGKILL);
    keys.reset();
    ChildProcess third(GameCommand(folder), GameSetup());
    keys.emplace(dice);
    const bool played = WaitForFirstRecord(watch) && third.Running();
    keys.reset();
    if (!played) return "no game could use the folder after the first was killed; " + Ending(third.Output());
    if (const std::optional<int> closed = third.Stop(SIGTERM); closed != 0)
        return fmt::format("the third game closed with {}", closed.value_or(-SIGKILL));
    return std::nullopt;
}

}  // namespace

TwoCopies StartTwoCopiesOnOneFolder(int rounds) {
    const VirtualDisplay display;
    ExpectKeys(display);
    TwoCopies result;
    Dice dice(1);
    for (int round = 0; round < rounds; ++round) {
        ++result.rounds;
        const fs::path folder = MakeFolder();
        const std::optional<std::string> fault = StartTwoCopies(folder, dice);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        if (!fault) continue;
        ++result.failures;
        fmt::print(stderr, "Two games on one folder, round {}: {}\n", round, *fault);
    }
    return result;
}

Kills KillWhileSaving(std::uint64_t seed, int kills, bool verbose) {
    const VirtualDisplay display;
    ExpectKeys(display);
    Kills result;
    Dice dice(seed);
    const fs::path folder = MakeFolder();
    const FolderWatch watch(folder);
    for (int run = 0; run <= kills; ++run) {
        const std::optional<std::string> before = Contents(folder / kSaveName);
        // The last start only shows what it found.
        const KillPlan plan = run < kills ? PlanKill(dice) : KillPlan{.write = -1};
        const Sighting seen = RunAndKill(folder, watch, dice, plan);
        std::optional<std::string> fault = Fault(folder, before, seen);
        if (!fault && seen.endedAlone) fault = "the game was not running";
        if (!fault && plan.write < 0 && !seen.firstRecord) fault = "the game wrote no record";
        if (verbose) fmt::print(stderr, "seed {}, run {}: {}\n", seed, run, seen.Describe());
        if (run < kills) {
            ++result.kills;
            result.midSave += seen.writing;
            result.saves += seen.renamed;
        }
        if (!fault) continue;
        ++result.failures;
        fmt::print(stderr, "seed {}, run {}: {}; {}; {}\n", seed, run, *fault, seen.Describe(),
                   Ending(seen.output));
        break;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}

BlockedFolder SaveIntoBlockedFolders() {
    const VirtualDisplay display;
    ExpectKeys(display);
    BlockedFolder result;
    Dice dice(1);
    for (const bool full : {true, false}) {
        ++result.cases;
        const fs::path folder = MakeFolder();
        const std::optional<std::string> fault = SaveIntoBlockedFolder(folder, full, dice);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        if (!fault) continue;
        ++result.failures;
        fmt::print(stderr, "Saving into {} data folder: {}\n", full ? "a full" : "a read-only", *fault);
    }
    return result;
}

}  // namespace skidline::test
