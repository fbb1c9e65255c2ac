// A drawn race in a process of its own: the game's own loop and window, as a player starts it, with an
// autopilot in the player's place and the pacing off.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/play.h"
#include "bench.h"
#include "core/data_controller.h"
#include "core/loading_screen.h"
#include "core/record/saving_system.h"
#include "core/scenes_controller.h"
#include "driver/autopilot.h"
#include "driver/child_process.h"
#include "driver/data_folder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/view.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/race_controller.h"
#include "race/track/crash_obstacles.h"

namespace skidline::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The player's breakages save the record; on a track where it breaks few, a save stands in for them once a
/// second while the frames are timed.
constexpr double kSecondsBetweenSaves = 1;
/// Presses of Return on the start screen before giving up, a second apart.
constexpr int kPlayPresses = 5;
/// The longest that a process may take, from its launch to its report.
constexpr double kShortRunSeconds = 120, kRaceToTheFlagSeconds = 600;
constexpr std::string_view kReportLine = "bench report:";

double SecondsSince(Clock::time_point from, Clock::time_point to = Clock::now()) {
    return std::chrono::duration<double>(to - from).count();
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The most that this process has held in memory so far.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

int BrokenProps() {
    return static_cast<int>(std::ranges::count_if(FindAll<CrashObstacles>(), &CrashObstacles::crashed));
}

bool InRace() {
    const auto* race = Find<RaceController>();
    return race && race->initialized && !Scenes::Current().IsLoading() &&
           !LoadingScreen::instance->loadingWindow->IsShown();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Plays through one race frame by frame, from the hooks of the game's loop.
class Measurer {
public:
    Measurer(std::string trackName, bool flag, fs::path data)
        : track(std::move(trackName)), toTheFlag(flag), folder(std::move(data)) {}

    void BeforeFrame();
    bool AfterFrame();
    void Print() const;

private:
    enum class Moment { Starting, Loading, Countdown, Racing, Timing, ToTheFlag, Reloading, Done };

    void PressPlay();
    void BeginTiming(Clock::time_point now);
    void TimeFrame(Clock::time_point now);
    void EndTiming();
    void Reload();
    fs::file_time_type LastSave() const;

    std::string track;
    bool toTheFlag;
    fs::path folder;
    DrawnRace found;

    Moment moment = Moment::Starting;
    int frames = 0, presses = 0;
    Clock::time_point pressed, greenLight, lastFrame, reloadAsked;
    std::optional<test::Autopilot> player;

    // While timing.
    bool phasesWatched = false;
    double frameCpuStart = 0, drawCpuStart = 0;
    std::vector<double> milliseconds, cpuMilliseconds;
    fs::file_time_type saved;
    Clock::time_point lastSave;
    int propsBefore = 0;
    bool savedThisFrame = false;
    bool reloadSeenLoading = false;
};

void Measurer::PressPlay() {
    // As the test driver does: both at once, so that the loader hears a whole press.
    Input::Current().Send(Input::KeyEvent{Key::Return, true});
    Input::Current().Send(Input::KeyEvent{Key::Return, false});
    pressed = Clock::now();
    ++presses;
}

void Measurer::BeforeFrame() {
    if (!phasesWatched) {
        phasesWatched = true;
        // Last in the layout phase, so the moment when the drawing begins.
        World::Current().OnPhase(Phase::Layout, [this] { drawCpuStart = ThreadCpuSeconds(); });
    }
    switch (moment) {
        case Moment::Starting:
            // The first frame shows the start screen, as a player would see it before pressing Play.
            if (frames == 0 || !DataController::instance) return;
            if (Scenes::Current().IsLoading()) {
                moment = Moment::Loading;
                return;
            }
            if (presses > 0 && SecondsSince(pressed) < 1) return;
            if (presses == kPlayPresses) throw std::runtime_error("The start screen does not lead to a race");
            if (presses == 0) {
                // A new player goes from the start screen straight to the first level.
                LevelInGamemode& level = DataController::instance->gameModes.front().levels.front();
                level.sceneName = track;
                level.driversAmoutnt = kDrivers;
            }
            PressPlay();
            return;
        case Moment::Countdown:
        case Moment::Racing:
        case Moment::ToTheFlag: player->Steer(); return;
        case Moment::Timing:
            player->Steer();
            savedThisFrame = false;
            if (SecondsSince(lastSave) >= kSecondsBetweenSaves) {
                DataController::instance->Save();
                lastSave = Clock::now();
                savedThisFrame = true;
            }
            return;
        case Moment::Loading:
        case Moment::Reloading:
        case Moment::Done: return;
    }
}

bool Measurer::AfterFrame() {
    const Clock::time_point now = Clock::now();
    ++frames;
    switch (moment) {
        case Moment::Starting: break;
        case Moment::Loading:
            if (!InRace()) break;
            found.coldLoad = std::chrono::duration<double>(now.time_since_epoch()).count();
            player.emplace();
            moment = Moment::Countdown;
            break;
        case Moment::Countdown:
            if (!Find<DriversController>()->playerPosition->raceStarted) break;
            greenLight = now;
            moment = Moment::Racing;
            break;
        case Moment::Racing:
            if (SecondsSince(greenLight, now) >= kStretchStartSeconds) BeginTiming(now);
            break;
        case Moment::Timing:
            TimeFrame(now);
            if (SecondsSince(greenLight, now) < kStretchStartSeconds + kStretchSeconds) break;
            EndTiming();
            if (toTheFlag) {
                moment = Moment::ToTheFlag;
            } else {
                Reload();
            }
            break;
        case Moment::ToTheFlag:
            if (Find<RaceController>()) break;
            found.peakMegabytes = PeakMegabytes();
            Reload();
            break;
        case Moment::Reloading:
            reloadSeenLoading = reloadSeenLoading || Scenes::Current().IsLoading();
            if (!reloadSeenLoading || !InRace()) break;
            found.warmReload = SecondsSince(reloadAsked, now);
            moment = Moment::Done;
            return false;
        case Moment::Done: return false;
    }
    return true;
}

void Measurer::BeginTiming(Clock::time_point now) {
    moment = Moment::Timing;
    lastFrame = lastSave = now;
    saved = LastSave();
    propsBefore = BrokenProps();
    frameCpuStart = ThreadCpuSeconds();
}

void Measurer::TimeFrame(Clock::time_point now) {
    const double cpuNow = ThreadCpuSeconds();
    const double frameCpu = drawCpuStart - frameCpuStart, wholeFrameCpu = cpuNow - frameCpuStart;
    frameCpuStart = cpuNow;
    milliseconds.push_back(SecondsSince(lastFrame, now) * 1000);
    cpuMilliseconds.push_back(frameCpu * 1000);
    lastFrame = now;
    // Seen without waiting for the writer: the file changes once a write has been renamed into place.
    const fs::file_time_type last = LastSave();
    const bool landed = last != saved;
    saved = last;
    found.saves += landed;
    if (landed) lastSave = now;
    if (milliseconds.back() < found.worstFrame) return;
    found.worstFrame = milliseconds.back();
    // A frame that took much longer than the main thread worked on it was kept waiting, by the drawing's own
    // threads or by the machine.
    found.worstFrameHad =
        fmt::format("{:.1f} ms of the main thread's processor time, {:.1f} ms of it before the drawing{}{}",
                    wholeFrameCpu * 1000, frameCpu * 1000, savedThisFrame ? ", a save asked for" : "",
                    landed ? ", a save landed" : "");
}

void Measurer::EndTiming() {
    found.frames = static_cast<int>(milliseconds.size());
    double seconds = 0;
    for (const double each : milliseconds) seconds += each / 1000;
    found.framesPerSecond = found.frames / seconds;
    found.medianFrame = Median(milliseconds);
    double cpuSum = 0;
    for (const double each : cpuMilliseconds) cpuSum += each;
    found.meanFrameCpu = cpuSum / static_cast<double>(std::max<size_t>(cpuMilliseconds.size(), 1));
    found.propsBroken = BrokenProps() - propsBefore;
    found.peakMegabytes = PeakMegabytes();
}

void Measurer::Reload() {
    player.reset();  // Lifts its fingers while the world is there to hear it.
    moment = Moment::Reloading;
    reloadAsked = Clock::now();
    ScenesController::LoadGameModeScene(track);
}

fs::file_time_type Measurer::LastSave() const {
    std::error_code none;
    return fs::last_write_time(folder.string() + std::string(SavingSystem::FileName), none);
}

void Measurer::Print() const {
    if (moment != Moment::Done)
        throw std::runtime_error("The window was closed before the race was measured");
    fmt::print("{} {:.6f} {:.3f} {:.3f} {:.3f} {:.3f} {} {} {} {:.4f} {:.1f} {}\n", kReportLine,
               found.coldLoad, found.framesPerSecond, found.medianFrame, found.worstFrame, found.meanFrameCpu,
               found.frames, found.propsBroken, found.saves, found.warmReload, found.peakMegabytes,
               found.worstFrameHad);
}

std::vector<std::string> Command(const std::string& track, bool toTheFlag) {
    std::vector<std::string> command{"/proc/self/exe", "--drawn-race", track};
    if (toTheFlag) command.emplace_back("--to-the-flag");
    return command;
}

}  // namespace

void RaceDrawnHere(const std::string& track, bool toTheFlag) {
    const fs::path folder = test::MakeFolder();
    Options options{.dataFolder = folder, .size = kScreenSize};
    Measurer measurer(track, toTheFlag, folder);
    Play(options, {.paced = false,
                   .seed = 1,
                   .beforeFrame = [&] { measurer.BeforeFrame(); },
                   .afterFrame = [&] { return measurer.AfterFrame(); }});
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    measurer.Print();
}

DrawnRace RaceDrawn(const std::string& track, bool toTheFlag) {
    // On the display that `DISPLAY` names, with software GL as on the machines that run this, and no sound.
    const test::ProcessSetup setup{.environment = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY",
                                                   "LIBGL_ALWAYS_SOFTWARE=1", "ALSOFT_DRIVERS=none"}};
    const double launch = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    test::ChildProcess game(Command(track, toTheFlag), setup);
    const std::optional<int> ended = game.Wait(toTheFlag ? kRaceToTheFlagSeconds : kShortRunSeconds);
    const std::string output = game.Output();
    const size_t at = output.rfind(kReportLine);
    if (ended != 0 || at == std::string::npos)
        throw std::runtime_error(fmt::format("The drawn race on {} {}; it printed:\n{}", track,
                                             ended ? fmt::format("ended with {}", *ended) : "did not end",
                                             output));
    if (output.find(" error: ") != std::string::npos)
        fmt::print(stderr, "The drawn race on {} logged errors:\n{}", track, output.substr(0, at));

    DrawnRace found{.toTheFlag = toTheFlag};
    std::istringstream report(output.substr(at + kReportLine.size()));
    double firstFrame = 0;
    report >> firstFrame >> found.framesPerSecond >> found.medianFrame >> found.worstFrame >>
        found.meanFrameCpu >> found.frames >> found.propsBroken >> found.saves >> found.warmReload >>
        found.peakMegabytes;
    std::getline(report >> std::ws, found.worstFrameHad);
    if (report.fail()) throw std::runtime_error("Cannot read the drawn race's report: " + output.substr(at));
    found.coldLoad = firstFrame - launch;
    return found;
}

}  // namespace skidline::bench
