#pragma once

#include <memory>

#include "engine/math/math.h"

struct SDL_Window;

namespace skidline {

/// An SDL window whose OpenGL ES 3.0 context is current. There is one at a time.
class GlSurface {
public:
    enum class Kind {
        Visible,    ///< On the desktop.
        Offscreen,  ///< Needs no display.
    };

    /// Throws a `FatalError` when there is no display or no OpenGL. A window too large for the desktop is
    /// made smaller in proportion if `shrinkToFit` is set.
    GlSurface(Kind kind, const char* title, glm::ivec2 size, bool shrinkToFit = false);
    ~GlSurface();

    SDL_Window* Handle() const { return window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace skidline
