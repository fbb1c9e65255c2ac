#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace skidline {

/// Draws the current world, the main camera's view and then the interface, at the `Screen` size.
///
/// An OpenGL ES 3.0 context must be current for as long as it lives. It may outlive any number of worlds.
class Renderer {
public:
    enum class Edges {
        Fast,    ///< Multisampled only where a graphics card makes that cheap.
        Smooth,  ///< Always multisampled.
    };

    /// What the latest frame cost.
    struct Figures {
        int meshesDrawn = 0;
        int trianglesDrawn = 0;
        int meshesHeld = 0;  ///< In graphics memory.
    };

    /// Throws a `FatalError` when a shader is missing or malformed.
    explicit Renderer(Edges edges);
    ~Renderer();

    /// Into the context's own surface.
    void Draw(const DrawList& interface);
    /// Into memory.
    Bitmap Capture(const DrawList& interface);

    Figures LastFrame() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace skidline
