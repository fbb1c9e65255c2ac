// Measures an eight-car race on every track, and prints the worst of each figure.

#include <chrono>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "driver/autopilot.h"
#include "driver/game.h"
#include "engine/base/assets.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "platform/desktop/window/gl_surface.h"
#include "race/race_controller.h"

namespace skidline::test {
namespace {

constexpr int kDrivers = 8;
constexpr glm::ivec2 kScreenSize{1280, 720};
/// Drawing every frame of a race would take minutes; runs of frames are drawn all along it instead.
constexpr int kDrawnFramesInARun = 12, kFramesBetweenRuns = 300;

struct Figures {
    double simulationSpeed = 0;  ///< Times real time.
    double frameRate = 0;
    double trackLoad = 0;  ///< Seconds.
};

template <class Work>
double SecondsTaken(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Draw(Renderer& renderer) {
    DrawList interface;
    PaintInterface(interface);
    renderer.Draw(interface);
    glFinish();  // Otherwise only the issuing of the commands would be timed.
}

void EnterTrack(Game& game, const std::string& track) {
    LevelInGamemode& level = game.Hub().gameModes.front().levels.front();
    level.sceneName = track;
    level.driversAmoutnt = kDrivers;
    game.Play();
}

double MeasureSimulation(const std::string& track) {
    Game game;
    EnterTrack(game, track);
    const double start = Time::Now();
    const double seconds = SecondsTaken([&] { Autopilot(game).DriveToTheFlag(); });
    return (Time::Now() - start) / seconds;
}

Figures Measure(const std::string& track, Renderer& renderer) {
    Figures figures{.simulationSpeed = MeasureSimulation(track)};

    Game game;
    figures.trackLoad = SecondsTaken([&] {
        EnterTrack(game, track);
        Draw(renderer);
    });

    Autopilot player(game);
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
    }
    figures.frameRate = framesDrawn / seconds;
    return figures;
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

    std::optional<Figures> worst;
    for (const std::string& track : tracks) {
        const Figures each = Measure(track, renderer);
        fmt::print(stderr, "{}, {:.0f} x, {:.1f} fps, {:.2f} s\n", track, each.simulationSpeed,
                   each.frameRate, each.trackLoad);
        if (!worst) worst = each;
        worst = {std::min(worst->simulationSpeed, each.simulationSpeed),
                 std::min(worst->frameRate, each.frameRate), std::max(worst->trackLoad, each.trackLoad)};
    }
    fmt::print(
        "simulation_speed: {:.0f} x\nframe_rate: {:.1f} fps\npeak_memory: {:.0f} MB\ntrack_load: {:.2f} s\n",
        worst.value().simulationSpeed, worst->frameRate, PeakMegabytes(), worst->trackLoad);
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
