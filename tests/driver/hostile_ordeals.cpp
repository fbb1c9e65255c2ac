// The real program started on data folders that hold what no game would leave there: FIFOs, devices and
// folders in place of its files, and files nested far deeper than any it writes.

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "driver/child_process.h"
#include "driver/data_folder.h"
#include "driver/ordeals.h"
#include "driver/virtual_display.h"
#include "engine/base/assets.h"
#include "engine/base/json_nesting.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kFirstFrameWithin = 30s;  ///< On a busy machine; a start takes about a second.
constexpr auto kPlayOn = 1500ms;         ///< After the first frame, before the program is asked to close.
constexpr double kCloseWithin = 10;      ///< Seconds from SIGTERM to the end.
constexpr auto kPlayWithKeys = 5s;       ///< Long enough for a race to begin and the record to be saved.
constexpr std::string_view kUnusable = "not a regular file";
constexpr int kReturningMoney = 12'345;
constexpr std::array kKinds{'p', 'c', 'd'};  ///< A FIFO, a device, a folder.

/// With the whole log on the error stream, which tells when the first frame was drawn.
std::vector<std::string> ProgramCommand(const fs::path& folder) {
    return {(Assets::ProgramFolder() / "skidline").string(),
            "--test-mode",
            "--data-dir",
            folder.string(),
            "--size",
            "320x240"};
}

/// On the display that `DISPLAY` names, with no sound card; or offscreen, where there is no one to press
/// keys.
ProcessSetup ProgramSetup(bool onDisplay) {
    if (onDisplay) return {.environment = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "ALSOFT_DRIVERS=none"}};
    return {.environment = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"}};
}

/// A player who holds the gas and presses Return now and then: that plays the start screen, starts races from
/// the garage and takes their results, so that the record is saved again and again.
std::vector<std::string> KeyScript() {
    std::vector<std::string> script{"xdotool", "keydown", "Up"};
    for (int press = 0; press < 60; ++press) script.insert(script.end(), {"sleep", "0.4", "key", "Return"});
    return script;
}

/// How one start went.
struct Start {
    bool drew = false;          ///< Showed its first frame in time.
    bool endedEarly = false;    ///< Ended by itself before that.
    bool ranOn = false;         ///< Was still running a moment after it.
    std::optional<int> closed;  ///< How it ended on SIGTERM, or by itself; nothing if it ran on.
    std::string output;

    bool Hung() const { return (!drew && !endedEarly) || !closed; }
    bool Crashed() const { return endedEarly || (drew && closed && (!ranOn || *closed != 0)); }
    std::string Describe() const {
        if (endedEarly) return fmt::format("it ended by itself with {} before drawing", closed.value_or(0));
        if (!drew) return "no frame was drawn";
        if (!closed) return "SIGTERM did not end it";
        if (!ranOn) return fmt::format("it ended by itself with {}", *closed);
        return fmt::format("it closed with {}", *closed);
    }
};

/// Starts the program, lets it draw and play on for `play`, pressing keys when it is on a display, and asks
/// it to close.
Start StartAndClose(const fs::path& folder, bool onDisplay, std::chrono::milliseconds play = 1500ms) {
    Start start;
    ChildProcess game(ProgramCommand(folder), ProgramSetup(onDisplay));
    std::optional<ChildProcess> keys;
    if (onDisplay) keys.emplace(KeyScript());
    for (const auto began = Clock::now(); game.Running() && Clock::now() - began < kFirstFrameWithin;) {
        if ((start.drew = game.Output().find("First frame") != std::string::npos)) break;
        std::this_thread::sleep_for(20ms);
    }
    start.endedEarly = !start.drew && !game.Running();
    if (start.drew) {
        std::this_thread::sleep_for(play);
        start.ranOn = game.Running();
    }
    start.closed = game.Stop(SIGTERM, kCloseWithin);
    if (keys) {
        keys->Stop(SIGKILL);
        ChildProcess({"xdotool", "keyup", "Up", "Return"}).Wait(10);
    }
    start.output = game.Output();
    return start;
}

/// The end of the program's output, for a failure line.
std::string LastLines(const std::string& output) {
    size_t from = output.size();
    for (int line = 0; line < 4; ++line) {
        if (from == 0 || (from = output.rfind('\n', from - 1)) == std::string::npos) return output;
    }
    return output.substr(from + 1);
}

int CountLines(const std::string& output, std::string_view text) {
    int lines = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++lines;
    return lines;
}

/// A returning player's folder, with a record and preferences.
fs::path PlayedFolder() {
    const fs::path folder = MakeFolder();
    std::ofstream(folder / kSaveName)
        << fmt::format(R"({{"money":{},"diamonds":50,"raceCount":5}})", kReturningMoney);
    std::ofstream(folder / kPreferencesName) << R"({"FirstLaunch":1})";
    return folder;
}

/// Puts a FIFO, a device or a folder with a file inside in place of the entry. Whether it could.
bool Block(const fs::path& path, char kind) {
    std::error_code ignored;
    fs::remove(path, ignored);
    switch (kind) {
        case 'p': return mkfifo(path.c_str(), 0644) == 0;
        case 'c':  // The null device's numbers; a symbolic link to it where devices cannot be made.
            return mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0 ||
                   (fs::create_symlink("/dev/null", path, ignored), !ignored);
        default:
            fs::create_directories(path, ignored);
            return !ignored && std::ofstream(path / "kept").good();
    }
}

const char* KindName(char kind) {
    return kind == 'p' ? "a FIFO" : kind == 'c' ? "a device" : "a folder";
}

/// An error line of the output that names neither the entry nor a damaged file that was kept.
std::optional<std::string> UnexplainedError(const std::string& output, std::string_view entry) {
    for (size_t at = output.find(" error: "); at != std::string::npos; at = output.find(" error: ", at + 1)) {
        const std::string line = output.substr(at + 1, output.find('\n', at) - at - 1);
        if (line.find(entry) == std::string::npos && line.find("was kept as") == std::string::npos)
            return line;
    }
    return std::nullopt;
}

/// What is wrong once the program has ended on a folder where `entry` was blocked, or nothing.
std::optional<std::string> BlockedFault(const fs::path& folder, std::string_view entry, char kind,
                                        const Start& start, const std::optional<std::string>& record,
                                        const std::string& damaged) {
    if (start.Hung() || start.Crashed()) return start.Describe();
    if (CountLines(start.output, kUnusable) > 2) return "the unusable entry was logged again and again";
    if (const auto line = UnexplainedError(start.output, entry)) return "it logged \"" + *line + "\"";
    if (kind == 'd' && !fs::exists(folder / entry / "kept")) return "the folder in the way lost its file";
    std::error_code ignored;
    fs::remove_all(folder / entry, ignored);
    if (!damaged.empty()) {
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().filename().string().find(".damaged-") != std::string::npos &&
                Contents(file.path()) == damaged)
                return std::nullopt;
        }
        return "the damaged file was not kept";
    }
    const std::optional<std::string> after = Contents(folder / kSaveName);
    if (record && after != record && entry != kSaveName) {  // Else the record itself stood in the way.
        const auto before = FromJson<SavingsForSDKs>(*record),
                   now = FromJson<SavingsForSDKs>(after.value_or(""));
        if (!now) return "the record is no longer readable";
        if (now->money < before->money || now->raceCount < before->raceCount)
            return "the record lost something";
    }
    return std::nullopt;
}

/// Every file that the game opens in its data folder, and the one whose damage makes it open the entry.
struct Entry {
    std::string name;
    std::string_view damages;  ///< The file to damage first, so that its copy is made; empty for none.
};

std::vector<Entry> Entries() {
    const std::string save(kSaveName), preferences(kPreferencesName);
    std::vector<Entry> entries;
    for (const std::string& name :
         {save, preferences, std::string("orders.json"), std::string("notifications.json")}) {
        entries.push_back({name, {}});
        entries.push_back({name + ".tmp", {}});
    }
    for (const char* name :
         {"analytics_events.jsonl", "analytics_impressions.jsonl", "analytics_attribution.jsonl"})
        entries.push_back({name, {}});
    entries.push_back({save + ".damaged-1", kSaveName});
    entries.push_back({preferences + ".damaged-1", kPreferencesName});
    return entries;
}

}  // namespace

int UnusableEntryCases() {
    return static_cast<int>(Entries().size() * kKinds.size());
}

UnusableEntries StartOnUnusableEntry(int index) {
    const VirtualDisplay display;
    if (!display.IsUp()) throw std::runtime_error("Cannot start Xvfb, without which the game gets no keys");
    const Entry entry = Entries().at(index / kKinds.size());
    const char kind = kKinds.at(index % kKinds.size());
    const fs::path folder = PlayedFolder();
    std::string damaged;
    if (!entry.damages.empty()) {
        damaged = "{\"money\":";
        std::ofstream(folder / entry.damages) << damaged;
    }
    const std::optional<std::string> record = Contents(folder / kSaveName);
    if (!Block(folder / entry.name, kind)) throw std::runtime_error("Cannot block " + entry.name);
    const Start start = StartAndClose(folder, /*onDisplay=*/true, kPlayWithKeys);
    UnusableEntries result{.cases = 1, .hangs = start.Hung(), .crashes = start.Crashed()};
    if (const auto fault = BlockedFault(folder, entry.name, kind, start, record, damaged)) {
        result.failures = 1;
        fmt::print(stderr, "{} in place of {}: {}; {}\n", KindName(kind), entry.name, *fault,
                   LastLines(start.output));
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}

int DeepFileCases() {
    return 8;
}

DeepFiles StartOnDeepFile(int index) {
    const VirtualDisplay display;
    if (!display.IsUp()) throw std::runtime_error("Cannot start Xvfb, without which the game gets no keys");
    const int depth = index < 4 ? 100'000 : kDeepestJsonNesting - 2;
    const std::string_view name = std::array{kSaveName, kPreferencesName, std::string_view("orders.json"),
                                             std::string_view("notifications.json")}
                                      .at(index % 4);
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    const fs::path folder = PlayedFolder();
    const std::string record = Contents(folder / kSaveName).value_or("");
    std::string text;
    if (name == kSaveName) {
        text = record.substr(0, record.rfind('}')) + ",\"hat\":" + nested + "}";
    } else if (name == kPreferencesName) {
        text = R"({"FirstLaunch":1,"hat":)" + nested + "}";
    } else if (name == "orders.json") {
        text = "[" + nested + "]";
    } else {
        text =
            R"([{"channel":"c","title":"t","text":"x","smallIcon":"s","largeIcon":"l","fireTime":0,"hat":)" +
            nested + "}]";
    }
    std::ofstream(folder / name) << text;
    const Start start = StartAndClose(folder, /*onDisplay=*/true, kPlayWithKeys);
    // Only the record and the notifications may hold a list where the game reads none.
    const bool damage = depth > kDeepestJsonNesting || name == kPreferencesName || name == "orders.json";
    const bool kept = Contents(folder / fmt::format("{}.damaged-1", name)) == text;
    std::optional<std::string> fault;
    if (start.Hung() || start.Crashed()) {
        fault = start.Describe();
    } else if (damage && !kept) {
        fault = "it was not kept as damaged";
    } else if (!damage && DamagedCopies(folder) > 0) {
        fault = "it was taken for damaged";
    } else if (const auto after = FromJson<SavingsForSDKs>(Contents(folder / kSaveName).value_or(""));
               !damage && name == kSaveName && (!after || after->money < kReturningMoney)) {
        fault = "the record was not taken as it was";
    }
    DeepFiles result{
        .cases = 1, .setAside = damage && kept, .hangs = start.Hung(), .crashes = start.Crashed()};
    if (fault) {
        result.failures = 1;
        fmt::print(stderr, "{} nested {} deep: {}; {}\n", name, depth, *fault, LastLines(start.output));
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}

}  // namespace skidline::test
