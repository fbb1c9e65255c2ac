#pragma once

#include "engine/render/draw_list.h"

namespace skidline {

/// Replaces the list's contents with what every canvas shows now. Glyphs and art are rasterised on first use.
void PaintInterface(DrawList& list);

}  // namespace skidline
