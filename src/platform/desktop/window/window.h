#pragma once

#include <chrono>

#include "platform/desktop/window/gl_surface.h"

namespace skidline {

/// The game's window: it feeds the current world its input, focus and `Screen` size, and shows its frames.
class Window {
public:
    /// Throws as `GlSurface` does. An unpaced window shows each frame as soon as it is drawn, neither waiting
    /// for the display's refresh nor capping the rate: for measuring only.
    Window(glm::ivec2 size, bool shrinkToFit, bool paced = true);

    /// Passes on what has happened since the last call. False once the player has closed the window.
    bool PumpEvents();
    bool IsMinimized() const;
    /// Shows what was drawn, and waits for the display's next refresh if paced.
    void Present();

private:
    GlSurface surface;
    bool paced;
    std::chrono::steady_clock::time_point lastPresent;
};

}  // namespace skidline
