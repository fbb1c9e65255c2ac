#include "platform/desktop/window/gl_surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/base/errors.h"

/// Read by the leak checker. SDL leaves its D-Bus connection behind when it finds no display, and the
/// software GL driver keeps some of its buffers to the end when its worker threads are slow to finish, as on
/// a busy machine. Neither is ours to free.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\nleak:_dri.so\nleak:libgallium";
}

/// Keeps the checker from reporting that it used that suppression.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

namespace skidline {
namespace {

/// Under a leak checker, brings forward the check that would run at exit. By then the graphics driver has
/// been unloaded, and all that its globals held would count as leaked, in a module that no suppression could
/// name.
void CheckLeaksBeforeUnloading() {
    if (void* check = dlsym(RTLD_DEFAULT, "__lsan_do_leak_check")) reinterpret_cast<void (*)()>(check)();
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* DesktopDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw FatalError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

glm::ivec2 FitToDesktop(glm::ivec2 size) {
    constexpr float kUsableShare = 0.9f;  // Leaves room for the title bar.
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kUsableShare / Vec2(size);
    return glm::round(Vec2(size) * std::min({1.0f, room.x, room.y}));
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kind == Kind::Offscreen ? "offscreen" : DesktopDrivers(),
                            SDL_HINT_OVERRIDE);
    // A visible window hears Ctrl-C as a request to close; without one, nothing would act on it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
}

GlSurface::Video::~Video() {
    CheckLeaksBeforeUnloading();
    SDL_Quit();
}

GlSurface::GlSurface(Kind kind, const char* title, glm::ivec2 size, bool shrinkToFit)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    if (shrinkToFit) size = FitToDesktop(size);
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw FatalError(fmt::format("cannot start OpenGL ES 3.0: {}", SDL_GetError()));
}

GlSurface::~GlSurface() {
    CheckLeaksBeforeUnloading();
}

}  // namespace skidline
