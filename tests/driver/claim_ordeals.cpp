// Games killed at each write and rename of the record, the preferences and the journal while they pay a daily
// gift, open a chest or pay a race; and two games on one data folder.

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/record/saving_system.h"
#include "core/scenes_controller.h"
#include "driver/chests.h"
#include "driver/data_folder.h"
#include "driver/dice.h"
#include "driver/folder_watch.h"
#include "driver/ordeals.h"
#include "rewards/chests/chest_ui.h"
#include "rewards/daily/daily_rewards1.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kLongestClaim = 30s;  ///< Before a game that neither claimed nor ended counts as hung.
constexpr std::string_view kJournalName = "progress.journal";

enum class Claim { Gift, Chest, Race };
constexpr std::array kClaims{Claim::Gift, Claim::Chest, Claim::Race};

/// Both files of the player's progress, as they are on the disk.
struct Progress {
    std::optional<std::string> record, preferences;
    bool operator==(const Progress&) const = default;
};

/// After the commit that a kill may have cut short is completed, as the next start does.
Progress ProgressIn(const fs::path& folder) {
    { const FolderFiles completing(folder); }
    return {Contents(folder / kSaveName), Contents(folder / kPreferencesName)};
}

/// Two pipes between a game and the parent that watches it.
struct Signals {
    int toParent[2]{-1, -1}, toGame[2]{-1, -1};

    Signals() {
        if (pipe(toParent) != 0 || pipe(toGame) != 0) throw std::runtime_error("Cannot make a pipe");
    }
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;
    ~Signals() {
        for (const int fd : {toParent[0], toParent[1], toGame[0], toGame[1]}) close(fd);
    }
};

void Send(int fd, char sign) {
    (void)!write(fd, &sign, 1);
}

/// The sign, or 0 once the other end is closed.
char Receive(int fd) {
    char sign = 0;
    return read(fd, &sign, 1) == 1 ? sign : 0;
}

/// Gets a ready chest on the screen if the player holds one, and whether it did.
SceneObject* ReadyChest(Game& game) {
    ChestView& row = ChestRow();
    for (const auto& chest : row.Chests) {
        if (chest->State == ChestView::Chest::ChestState::Waiting) row.TryStartChest(*chest);
    }
    game.MoveClock(FromSeconds(24 * 3600.0));
    game.Wait(0.5f);
    for (ChestUI* card : FindAll<ChestUI>()) {
        if (card->linkedChest->State == ChestView::Chest::ChestState::Ready && !card->linkedChest->opened)
            return &card->Object();
    }
    return nullptr;
}

/// Everything up to the claim, which is ready to be made in one frame. False if there is nothing to claim.
std::function<void()> PrepareClaim(Game& game, Claim claim, Dice& dice) {
    switch (claim) {
        case Claim::Gift: {
            DailyRewards1* chain = Find<DailyRewards1>();
            if (!chain) return {};
            for (int day = 0; day < std::ssize(chain->rewards); ++day) {
                if (chain->rewards[day].IsClaimable()) return [chain, day] { chain->ClaimReward(day); };
            }
            return {};
        }
        case Claim::Chest: {
            SceneObject* card = ReadyChest(game);
            if (!card) return {};
            return [card] { card->Require<ChestUI>().OnClick(); };
        }
        case Claim::Race: {
            DataController& hub = game.Hub();
            hub.ChooseGameMode(hub.gameModes.front().gameModeName);
            ScenesController::LoadGameModeScene(hub.GetCurrentGameModeLevelConfig().sceneName);
            game.WaitForScene();
            const int place = Roll(dice, 1, 4);
            return [&game, place] { game.FinishRace(place); };
        }
    }
    return {};
}

/// In the forked process: starts the game on the folder a day later than the last, and makes the claim once
/// the parent has taken the files as they were. Tells the parent 'n' when there is nothing to claim, 'd' once
/// the claim is on the disk.
[[noreturn]] void PlayAndClaim(const fs::path& folder, Claim claim, int day, std::uint64_t seed,
                               const Signals& signals) {
    bool failed = true;
    try {
        Dice dice(seed);
        {
            Game game({.seed = seed, .dataFolder = folder});
            game.clock.now += std::chrono::hours(24 * day);
            game.Play();
            game.Wait(1);
            const std::function<void()> make = PrepareClaim(game, claim, dice);
            SavingSystem::WaitUntilSaved();
            if (!make) {
                Send(signals.toParent[1], 'n');
            } else {
                Send(signals.toParent[1], 'g');
                Receive(signals.toGame[0]);
                make();
                SavingSystem::WaitUntilSaved();
                Send(signals.toParent[1], 'd');
                Receive(signals.toGame[0]);
            }
        }
        failed =
            testing::Test::HasFailure() || testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::fflush(nullptr);
    _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// How many of the changes so far were of the progress's files.
int ProgressChanges(const FolderWatch& watch) {
    int seen = 0;
    for (const FolderWatch::Change& change : watch.Next(0ms)) {
        const std::string_view name = change.name;
        seen += name.starts_with(kSaveName) || name.starts_with(kPreferencesName) ||
                name.starts_with(kJournalName);
    }
    return seen;
}

/// Keeps this process and those it forks on the processor that it is on, so that a game is mostly held up
/// when the parent wakes to its write.
struct OneProcessor {
    OneProcessor() {
        sched_getaffinity(0, sizeof before, &before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;
    ~OneProcessor() { sched_setaffinity(0, sizeof before, &before); }

    cpu_set_t before{};
};

/// What one game did, as its parent saw it.
struct ClaimRun {
    enum class End { NothingToClaim, Claimed, Killed, Crashed, Hung } end = End::Crashed;
    Progress before;  ///< When the claim began.
    int events = 0;   ///< Openings, writes, renames and removals of the progress's files after that.
};

/// Plays a claim in a forked game, killing it at the `killAt`th event of its files after the claim began, or
/// never for 0.
ClaimRun RunClaim(const fs::path& folder, Claim claim, int day, std::uint64_t seed, int killAt) {
    ClaimRun run;
    const OneProcessor shared;
    const FolderWatch watch(folder, IN_OPEN | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    const Signals signals;
    std::fflush(nullptr);
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("Cannot fork");
    if (game == 0) PlayAndClaim(folder, claim, day, seed, signals);

    const auto start = Clock::now();
    const auto timeLeft = [&] {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::max(start + kLongestClaim - Clock::now(), Clock::duration(0)))
                                    .count());
    };
    pollfd fromGame{.fd = signals.toParent[0], .events = POLLIN, .revents = 0};
    const char first = poll(&fromGame, 1, timeLeft()) > 0 ? Receive(signals.toParent[0]) : '?';
    if (first == 'g') {
        run.before = {Contents(folder / kSaveName), Contents(folder / kPreferencesName)};
        ProgressChanges(watch);
        Send(signals.toGame[1], 'g');
        int seen = 0;
        for (bool over = false; !over;) {
            std::array waiting{pollfd{.fd = watch.Descriptor(), .events = POLLIN, .revents = 0},
                               pollfd{.fd = signals.toParent[0], .events = POLLIN, .revents = 0}};
            if (poll(waiting.data(), waiting.size(), timeLeft()) <= 0) {
                run.end = ClaimRun::End::Hung;
                break;
            }
            seen += ProgressChanges(watch);  // Before the game's word, which it sends after all of them.
            run.events = seen;
            if (killAt > 0 && seen >= killAt) {
                kill(game, SIGKILL);
                run.end = ClaimRun::End::Killed;
                over = true;
            } else if (waiting[1].revents) {
                const char word = Receive(signals.toParent[0]);
                run.end = word == 'd' ? ClaimRun::End::Claimed : ClaimRun::End::Crashed;
                Send(signals.toGame[1], 'e');
                over = true;
            }
        }
    } else {
        run.end = first == 'n'   ? ClaimRun::End::NothingToClaim
                  : first == '?' ? ClaimRun::End::Hung
                                 : ClaimRun::End::Crashed;
    }
    if (run.end == ClaimRun::End::Hung) kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (run.end != ClaimRun::End::Killed && run.end != ClaimRun::End::Hung && !clean)
        run.end = ClaimRun::End::Crashed;
    return run;
}

std::string NameOf(Claim claim) {
    return claim == Claim::Gift ? "a daily gift" : claim == Claim::Chest ? "a chest" : "a race";
}

/// A returning player with three chests and the daily gifts due, on a new folder.
fs::path NewPlayer() {
    const fs::path folder = MakeFolder();
    std::fflush(nullptr);
    const pid_t maker = fork();
    if (maker == 0) {
        bool made = false;
        try {
            Game game = Game::InMeta(WithChests(3, {.dailyGifts = true, .dataFolder = folder}));
            made = true;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(nullptr);
        _exit(made && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(maker, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("Cannot make a player");
    return folder;
}

/// A way in which the files of the progress cannot be used.
struct Unusable {
    std::string_view name;
    std::function<void(const fs::path& folder)> spoil;
    std::string_view spoilt;  ///< The file that must stay as it is; both when empty.
    long fileSizeLimit = -1;  ///< Bytes, as on a full disk.
    bool readOnly = false;    ///< The folder, for a game that is not the superuser.
};

void MakeFolderOf(const fs::path& path) {
    fs::remove(path);
    fs::create_directories(path / "in the way");
}

void Damage(const fs::path& path) {
    std::ofstream(path) << R"({"money": 5, "diamonds": [)";
}

const std::array kUnusable{
    Unusable{"an unreadable record", [](const fs::path& folder) { MakeFolderOf(folder / kSaveName); },
             kSaveName},
    Unusable{"an unreadable store", [](const fs::path& folder) { MakeFolderOf(folder / kPreferencesName); },
             kPreferencesName},
    Unusable{"a damaged store on a full disk",
             [](const fs::path& folder) { Damage(folder / kPreferencesName); },
             {},
             4},
    Unusable{
        "a damaged record on a full disk", [](const fs::path& folder) { Damage(folder / kSaveName); }, {}, 4},
    Unusable{"a full disk", [](const fs::path&) {}, {}, 4},
    Unusable{"a read-only folder", [](const fs::path&) {}, {}, -1, true},
};

/// The files of the progress, or the one named, and what they hold; a folder in place of one holds nothing.
std::map<std::string, std::string> Files(const fs::path& folder, std::string_view only = {}) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != kSaveName && name != kPreferencesName) continue;
        if (!only.empty() && name != only) continue;
        files[name] = entry.is_regular_file() ? Contents(entry.path()).value_or("") : "";
    }
    return files;
}

/// In the forked process, with the folder spoilt: starts the game three times and tries the day's gift each
/// time. Writes how often it paid and how often the game did not say that progress cannot be saved.
[[noreturn]] void ClaimGifts(const fs::path& folder, const Unusable& unusable, int toParent) {
    std::array<int, 3> counts{};  // Starts, gifts paid, starts that said nothing.
    bool failed = true;
    try {
        if (unusable.fileSizeLimit >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{.rlim_cur = static_cast<rlim_t>(unusable.fileSizeLimit),
                               .rlim_max = RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (unusable.readOnly && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            throw std::runtime_error("Cannot become nobody");
        {
            Game game({.dailyGifts = true, .dataFolder = folder});
            game.AllowError("will not be saved");
            game.AllowError("Saving failed");
            game.AllowError("cannot");
            game.Play();
            for (int start = 0; start < 3; ++start) {
                if (start > 0) game.Restart();
                game.Wait(1);
                // A second of play is over in a few milliseconds here, which a busy machine may not give the
                // files' thread to fail its first write; a player's second always does.
                SavingSystem::WaitUntilSaved();
                game.Step();
                ++counts[0];
                counts[2] += !game.ShowsText("Progress cannot be saved");
                DailyRewards1* chain = Find<DailyRewards1>();
                for (int day = 0; chain && day < std::ssize(chain->rewards); ++day) {
                    if (!chain->rewards[day].IsClaimable()) continue;
                    const std::string before = ToJson(game.Record());
                    chain->ClaimReward(day);
                    counts[1] += ToJson(game.Record()) != before;
                    break;
                }
                SavingSystem::WaitUntilSaved();
            }
        }
        failed =
            testing::Test::HasFailure() || testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    (void)!write(toParent, counts.data(), sizeof counts);
    std::fflush(nullptr);
    _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

UnusableFiles ClaimOnUnusableFiles() {
    UnusableFiles result;
    for (const Unusable& unusable : kUnusable) {
        ++result.cases;
        const fs::path folder = NewPlayer();
        unusable.spoil(folder);
        const std::map<std::string, std::string> before = Files(folder, unusable.spoilt);
        if (unusable.readOnly) {
            using enum fs::perms;
            fs::permissions(folder,
                            owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
        }
        int fromGame[2];
        if (pipe(fromGame) != 0) throw std::runtime_error("Cannot make a pipe");
        std::fflush(nullptr);
        const pid_t game = fork();
        if (game == 0) ClaimGifts(folder, unusable, fromGame[1]);
        close(fromGame[1]);
        std::array<int, 3> counts{};
        const bool told = read(fromGame[0], counts.data(), sizeof counts) == sizeof counts;
        close(fromGame[0]);
        int status = 0;
        waitpid(game, &status, 0);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        const bool crashed = !told || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        const bool overwritten = Files(folder, unusable.spoilt) != before;
        result.starts += counts[0];
        result.paid += counts[1];
        result.untold += counts[2];
        result.crashes += crashed;
        result.overwritten += overwritten;
        if (crashed || counts[1] > 0 || counts[2] > 0 || overwritten)
            fmt::print(stderr, "{}: {} starts, {} gifts paid, {} said nothing{}{}\n", unusable.name,
                       counts[0], counts[1], counts[2], crashed ? ", the game crashed" : "",
                       overwritten ? ", the files were overwritten" : "");
        fs::remove_all(folder);
    }
    return result;
}

ClaimKills KillWhileClaiming(std::uint64_t seed, int kills, bool verbose) {
    ClaimKills result;
    Dice dice(seed);
    const fs::path folder = NewPlayer();
    const fs::path rehearsal = folder.string() + "-rehearsal";
    for (int run = 0; result.kills < kills && run < 4 * kills + 12; ++run) {
        const Claim claim = kClaims.at((run + seed) % kClaims.size());
        const std::uint64_t runSeed = seed * 1000 + run;
        ProgressIn(folder);  // As the last kill left it, and as the next start finds it.

        // The same claim played through on a copy, for what the claim leaves on the disk.
        fs::remove_all(rehearsal);
        fs::copy(folder, rehearsal, fs::copy_options::recursive);
        fs::remove(rehearsal / "game.lock");
        const ClaimRun played = RunClaim(rehearsal, claim, run, runSeed, 0);
        const Progress after = ProgressIn(rehearsal);
        if (played.end == ClaimRun::End::NothingToClaim) continue;

        // Each of the claim's own events in turn: the opening, writing and renaming of each temporary file,
        // and the removal of the journal.
        const int killAt = 1 + Roll(dice, 0, std::max(played.events, 1) - 1);
        const ClaimRun killed = RunClaim(folder, claim, run, runSeed, killAt);
        const Progress left = ProgressIn(folder);
        std::string fault;
        if (played.end != ClaimRun::End::Claimed) {
            fault = fmt::format("the game did not claim {}", NameOf(claim));
        } else if (killed.end == ClaimRun::End::Crashed || killed.end == ClaimRun::End::Hung) {
            fault = killed.end == ClaimRun::End::Hung ? "the game hung" : "the game crashed";
        } else if (killed.before != played.before) {
            ++result
                  .unsteady;  // The two starts did not reach the same claim, so the rehearsal tells nothing.
            continue;
        } else if (killed.end == ClaimRun::End::Killed) {
            ++result.kills;
            ++result.byClaim.at(static_cast<size_t>(claim));
            if (left == killed.before) {
                ++result.before;
            } else if (left == after) {
                ++result.after;
            } else if (left.record == after.record && left.preferences == killed.before.preferences) {
                ++result.paidTwice;
                fault = "the record holds the claim and the preferences do not";
            } else if (left.record == killed.before.record && left.preferences == after.preferences) {
                ++result.lost;
                fault = "the preferences hold the claim and the record does not";
            } else {
                ++result.mixed;
                fault = "the files are neither as before nor as after the claim";
            }
        }
        result.crashes += killed.end == ClaimRun::End::Crashed || played.end == ClaimRun::End::Crashed;
        result.hangs += killed.end == ClaimRun::End::Hung || played.end == ClaimRun::End::Hung;
        if (verbose)
            fmt::print(stderr, "seed {}, run {}: {} killed at event {}: {}\n", seed, run, NameOf(claim),
                       killAt, fault.empty() ? "whole" : fault);
        if (!fault.empty())
            fmt::print(stderr, "seed {}, run {}, killed at event {} of claiming {}: {}\n", seed, run, killAt,
                       NameOf(claim), fault);
    }
    fs::remove_all(rehearsal);
    fs::remove_all(folder);
    return result;
}

}  // namespace skidline::test
