#pragma once

#include "engine/math/math.h"
#include "engine/scene/world.h"

namespace skidline {

/// The surface that the game is drawn on. The host keeps it up to date.
struct Screen {
    static Screen& Current() { return World::Current().Local<Screen>(); }

    int width = 1280;  ///< Pixels.
    int height = 720;

    Vec2 Size() const { return {width, height}; }
};

}  // namespace skidline
