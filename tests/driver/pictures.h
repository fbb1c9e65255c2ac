#pragma once

#include "engine/render/renderer.h"

namespace skidline::test {

/// The renderer behind every picture that this program takes. It is made on first use and needs no display.
Renderer& OffscreenRenderer();

/// Counted from the bottom left, as positions on the screen are.
Color PixelAt(const Bitmap& picture, Vec2 position);

}  // namespace skidline::test
