#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace skidline {

class Image;
class Label;
class UiParticles;

/// How one object is painted: where its local space lands, and what it inherits from those above it.
struct Brush {
    DrawList* list = nullptr;
    Mat4 toScreen;
    Rect clip;
    Color tint;
    /// Pixels for each local unit to rasterise at. It moves in coarse steps while a scale is animated.
    float density = 1;

    /// Selects the picture of the quads that follow; the batch's clip and range are filled in.
    void Use(DrawList::Batch picture) const;
    /// Positions are local; colours are multiplied by the tint.
    void Quad(const std::array<DrawList::Vertex, 4>& corners) const;
    void Quad(const Rect& rect, const Rect& uv, Color color) const;
};

/// A whole picture on an upright rectangle.
inline constexpr Rect kWholePicture{{0, 1}, {1, 0}};

void Paint(const Brush& brush, const Image& image, const Rect& rect);
void Paint(Brush brush, const Label& label, const Rect& rect);
/// The brush's local space is the screen, and its density the canvas's scale factor.
void Paint(Brush brush, const UiParticles& emitter);

}  // namespace skidline
