#include "app/play.h"

#include <random>

#include <fcntl.h>
#include <unistd.h>

#include "app/session.h"
#include "engine/audio/sound_output.h"
#include "engine/base/log.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window/window.h"

namespace skidline {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr glm::ivec2 kLandscapeSize{1280, 720}, kPortraitSize{576, 1024};

/// Without a card, ALSA fills the terminal with complaints that mean nothing to a player.
std::unique_ptr<SoundOutput> OpenSoundCardQuietly() {
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    std::unique_ptr<SoundOutput> sound = SoundOutput::OpenDevice();
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return sound;
}

/// Ends the session, whose scenes draw and sound through them, before the window, the renderer and the sound.
struct EndsFirst {
    explicit EndsFirst(std::optional<Session>& ending) : session(ending) {}
    EndsFirst(const EndsFirst&) = delete;
    EndsFirst& operator=(const EndsFirst&) = delete;
    ~EndsFirst() { session.reset(); }

    std::optional<Session>& session;
};

float SecondsBetween(Stopwatch::time_point from, Stopwatch::time_point to) {
    return std::chrono::duration<float>(to - from).count();
}

}  // namespace

void Play(const Options& options, const PlayHooks& hooks) {
    const Stopwatch::time_point launch = Stopwatch::now();
    if (options.setup.testMode) Log::SetConsoleLevel(Log::Level::Info);

    // The data folder first, so that a second copy of the game ends before it opens a window.
    const SystemClock clock;
    std::optional<Session> started;
    try {
        started.emplace(options.dataFolder, clock, hooks.seed.value_or(std::random_device()()));
    } catch (const FolderInUse& error) {
        Launch({"notify-send", "--app-name=Skidline", "--", "Skidline",
                error.what()});  // Not every desktop has it.
        throw;
    }
    Session& session = *started;

    Window window(options.size.value_or(options.setup.portrait ? kPortraitSize : kLandscapeSize),
                  !options.size, hooks.paced);
    Renderer renderer(Renderer::Edges::Fast);
    DrawList interface;
    const std::unique_ptr<SoundOutput> sound = OpenSoundCardQuietly();
    const EndsFirst endsFirst{started};

    if (sound) session.world.Provide(*sound);
    DebugDraw::SetVisible(options.setup.testMode);
    session.world.OnPhase(Phase::Draw, [&] {
        if (window.IsMinimized()) return;
        PaintInterface(interface);
        renderer.Draw(interface);
    });
    if (!window.PumpEvents()) return;  // The first scene is built for the window's size.
    StartGame(options.setup);

    Stopwatch::time_point frameStart = Stopwatch::now();
    for (bool isFirst = true; window.PumpEvents(); isFirst = false) {
        if (hooks.beforeFrame) hooks.beforeFrame();
        const Stopwatch::time_point previous = std::exchange(frameStart, Stopwatch::now());
        session.world.RunFrame(SecondsBetween(previous, frameStart));
        window.Present();
        if (isFirst) Log::Info("First frame after {:.2f} s", SecondsBetween(launch, Stopwatch::now()));
        if (hooks.afterFrame && !hooks.afterFrame()) break;
    }
}

}  // namespace skidline
