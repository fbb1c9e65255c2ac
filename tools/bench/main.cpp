// Measures an eight-car race on every track, and prints the worst of each figure.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "core/record/saving_system.h"
#include "driver/autopilot.h"
#include "driver/game.h"
#include "engine/base/assets.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "platform/desktop/window/gl_surface.h"
#include "race/race_controller.h"
#include "race/track/crash_obstacles.h"

namespace skidline::test {
namespace {

constexpr int kDrivers = 8, kManyDrivers = 20;
constexpr glm::ivec2 kScreenSize{1280, 720};
/// Drawing every frame of a race would take minutes; runs of frames are drawn all along it instead.
constexpr int kDrawnFramesInARun = 12, kFramesBetweenRuns = 300;
/// Every frame of a stretch is drawn and timed on its own, from this far into the race (countdown included),
/// when the cars are among the props. The player's breakages save the record; on a track where it breaks few,
/// the bench saves in their place once a second.
constexpr float kStretchStartSeconds = 15, kStretchSeconds = 12;
constexpr int kFramesBetweenSaves = 60;
/// Long enough for the cars to spread out over the track.
constexpr float kCostSeconds = 60;
/// Each a race with many cars and then one with eight.
constexpr int kCostPairs = 3;
/// Races of each track, taken in rounds over all tracks.
constexpr int kSimulationRounds = 5;

struct Figures {
    double simulationSpeed = 0;  ///< Times real time, the median of the rounds.
    double slowestRace = 0, fastestRace = 0;
    double frameRate = 0;
    double trackLoad = 0;    ///< Seconds.
    double medianFrame = 0;  ///< Milliseconds, in the stretch drawn frame by frame.
    double worstFrame = 0;
    int propsBroken = 0;        ///< In that stretch, by any car.
    int saves = 0;              ///< Frames of that stretch in which the record was written.
    std::string worstFrameHad;  ///< What went on in the worst frame.
    double manyCarsCost = 0;    ///< CPU time of the simulation with 20 cars over that with 8.
};

template <class Work>
double SecondsTaken(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Of the whole process, so that work handed to other threads counts too.
double CpuSeconds() {
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

void Draw(Renderer& renderer) {
    DrawList interface;
    PaintInterface(interface);
    renderer.Draw(interface);
    glFinish();  // Otherwise only the issuing of the commands would be timed.
}

void EnterTrack(Game& game, const std::string& track, int drivers = kDrivers) {
    LevelInGamemode& level = game.Hub().gameModes.front().levels.front();
    level.sceneName = track;
    level.driversAmoutnt = drivers;
    game.Play();
}

double RaceToTheFlag(const std::string& track) {
    Game game;
    EnterTrack(game, track);
    const double start = Time::Now();
    const double seconds = SecondsTaken([&] { Autopilot(game).DriveToTheFlag(); });
    return (Time::Now() - start) / seconds;
}

/// A race takes under a second, and this machine's other work can slow it for several seconds at a time. The
/// same seed plays the same race each time, so the middle of a track's races, taken far apart, is its own
/// cost.
void MeasureSimulation(const std::vector<std::string>& tracks, std::vector<Figures>& figures) {
    std::vector<std::vector<double>> speeds(tracks.size());
    for (int round = 0; round < kSimulationRounds; ++round) {
        for (size_t i = 0; i < tracks.size(); ++i) speeds[i].push_back(RaceToTheFlag(tracks[i]));
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        std::ranges::sort(speeds[i]);
        figures[i].simulationSpeed = speeds[i][speeds[i].size() / 2];
        figures[i].slowestRace = speeds[i].front();
        figures[i].fastestRace = speeds[i].back();
    }
}

/// CPU seconds for each second of racing.
double SimulationCost(const std::string& track, int drivers) {
    Game game;
    EnterTrack(game, track, drivers);
    Autopilot player(game);
    const double start = CpuSeconds();
    player.DriveFor(kCostSeconds);
    return (CpuSeconds() - start) / kCostSeconds;
}

int BrokenProps() {
    return static_cast<int>(std::ranges::count_if(FindAll<CrashObstacles>(), &CrashObstacles::crashed));
}

std::filesystem::file_time_type LastSave(const Game& game) {
    SavingSystem::WaitUntilSaved();
    std::error_code none;
    return std::filesystem::last_write_time(game.SaveFile(), none);
}

/// Draws and times every frame for a while, and notes how much breaking and saving went on meanwhile.
void MeasureFrames(Game& game, Autopilot& player, Renderer& renderer, Figures& figures) {
    std::vector<double> milliseconds;
    const int propsBefore = BrokenProps();
    auto saved = LastSave(game);
    const int frames = static_cast<int>(kStretchSeconds / game.frameSeconds);
    int framesSinceSave = 0;
    for (int frame = 0; frame < frames && Find<RaceController>(); ++frame) {
        const int propsAtStart = BrokenProps();
        double stepSeconds = 0;
        const double stepStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        double stepCpu = 0;
        const double seconds = SecondsTaken([&] {
            stepSeconds = SecondsTaken([&] {
                player.Steer();
                game.Step();
                if (++framesSinceSave >= kFramesBetweenSaves) game.Hub().Save();
            });
            stepCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - stepStart;
            Draw(renderer);
        });
        const auto now = LastSave(game);
        const bool isSaving = now != saved;
        saved = now;
        if (isSaving) {
            ++figures.saves;
            framesSinceSave = 0;
        }
        if (frame == 0) continue;  // It catches up on all that went undrawn.
        milliseconds.push_back(seconds * 1000);
        if (milliseconds.back() < figures.worstFrame) continue;
        figures.worstFrame = milliseconds.back();
        // A step that took much longer than the main thread worked on it was kept waiting by the machine.
        figures.worstFrameHad = fmt::format(
            "{} props breaking{}, {:.1f} ms of it in the step, which worked {:.1f} ms",
            BrokenProps() - propsAtStart, isSaving ? " and a save" : "", stepSeconds * 1000, stepCpu * 1000);
    }
    figures.propsBroken = BrokenProps() - propsBefore;
    if (milliseconds.empty()) return;
    std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
    figures.medianFrame = milliseconds[milliseconds.size() / 2];
}

void Measure(const std::string& track, Renderer& renderer, Figures& figures) {
    // A slow stretch of the machine that begins between the two races of a pair sets that pair's ratio; the
    // middle of a few pairs is the simulation's own.
    std::array<double, kCostPairs> ratios{};
    for (double& ratio : ratios)
        ratio = SimulationCost(track, kManyDrivers) / SimulationCost(track, kDrivers);
    std::ranges::nth_element(ratios, ratios.begin() + kCostPairs / 2);
    figures.manyCarsCost = ratios[kCostPairs / 2];

    Game game;
    figures.trackLoad = SecondsTaken([&] {
        EnterTrack(game, track);
        Draw(renderer);
    });

    Autopilot player(game);
    const double raceStart = Time::RealNow();
    bool stretchDone = false;
    int framesDrawn = 0;
    double seconds = 0;
    while (Find<RaceController>()) {
        for (int i = 0; i < kDrawnFramesInARun; ++i, ++framesDrawn) {
            seconds += SecondsTaken([&] {
                player.Steer();
                game.Step();
                Draw(renderer);
            });
        }
        player.DriveFor(kFramesBetweenRuns * game.frameSeconds);
        if (!stretchDone && Time::RealNow() - raceStart >= kStretchStartSeconds) {
            MeasureFrames(game, player, renderer, figures);
            stretchDone = true;
        }
    }
    figures.frameRate = framesDrawn / seconds;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Run(std::vector<std::string> tracks) {
    if (tracks.empty()) tracks = Assets::List("tracks", ".json");
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const GlSurface surface(GlSurface::Kind::Offscreen, "Bench", kScreenSize);
    Renderer renderer(Renderer::Edges::Fast);

    std::vector<Figures> figures(tracks.size());
    MeasureSimulation(tracks, figures);
    std::optional<Figures> worst;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string& track = tracks[i];
        Figures& each = figures[i];
        Measure(track, renderer, each);
        fmt::print(stderr,
                   "{}: {:.0f} x ({:.0f} to {:.0f}), {:.1f} fps, {:.2f} s to load, frames {:.1f} ms median "
                   "and {:.1f} ms worst while "
                   "{} props broke and {} saves were made (the worst with {}), 20 cars cost {:.2f} times 8\n",
                   track, each.simulationSpeed, each.slowestRace, each.fastestRace, each.frameRate,
                   each.trackLoad, each.medianFrame, each.worstFrame, each.propsBroken, each.saves,
                   each.worstFrameHad, each.manyCarsCost);
        if (!worst) worst = each;
        worst->simulationSpeed = std::min(worst->simulationSpeed, each.simulationSpeed);
        worst->frameRate = std::min(worst->frameRate, each.frameRate);
        worst->trackLoad = std::max(worst->trackLoad, each.trackLoad);
        worst->manyCarsCost = std::max(worst->manyCarsCost, each.manyCarsCost);
        // The worst frame is judged against its own track's median.
        if (each.worstFrame / each.medianFrame > worst->worstFrame / worst->medianFrame) {
            worst->worstFrame = each.worstFrame;
            worst->medianFrame = each.medianFrame;
        }
    }
    fmt::print(
        "simulation_speed: {:.0f} x\nframe_rate: {:.1f} fps\npeak_memory: {:.0f} MB\ntrack_load: {:.2f} s\n"
        "median_frame: {:.1f} ms\nworst_frame: {:.1f} ms\ncost_20_cars: {:.2f} x\n",
        worst.value().simulationSpeed, worst->frameRate, PeakMegabytes(), worst->trackLoad,
        worst->medianFrame, worst->worstFrame, worst->manyCarsCost);
}

}  // namespace

}  // namespace skidline::test

/// The arguments, if any, name the tracks to measure.
int main(int argc, char** argv) {
    try {
        skidline::test::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
