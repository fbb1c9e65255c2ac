/*
 * Paints a label in coats from back to front: shadow, outline, then face. Each coat walks the same
 * laid-out glyphs, takes their pictures from the atlas and adds a quad for each one that draws
 * something. Text that is upright and at its rasterised scale is aligned to whole pixels; text in
 * motion is left unaligned so that it moves smoothly.
 */
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/paint/brush.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace skidline {
namespace {

/// One coat of paint over a whole text: its shadow, its outline or its face.
struct Coat {
    Vec2 offset;
    float stroke;
    Color color;
    bool obeysColorTags;
};

/// Upright and at the scale that it is rasterised at, so that glyph pixels can meet screen pixels.
bool IsAtRest(const Brush& brush) {
    // Divides the local x and y axes by the density and compares them with the identity. Rotation,
    // or a scale other than the density, leaves an error.
    const Vec4 error =
        Vec4(Vec2(brush.toScreen[0]), Vec2(brush.toScreen[1])) / brush.density - Vec4(1, 0, 0, 1);
    return glm::length(error) < 0.001f;
}

void PaintCoat(const Brush& brush, const TextLayout& layout, const Coat& coat, float alpha) {
    GlyphAtlas& atlas = World::Current().Local<GlyphAtlas>();
    const bool snaps = IsAtRest(brush);
    const Bitmap* page = nullptr;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const float wanted = glyph.size * brush.density;
        const int pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 1, GlyphAtlas::kLargestGlyph);
        // Local units for each atlas pixel. A glyph of size 200 at density 4 wants 800 pixels, is
        // rasterised at 400 and gets a unit of 0.5; below the limit the unit is 1 / density.
        const float unit =
            wanted > GlyphAtlas::kLargestGlyph ? glyph.size / GlyphAtlas::kLargestGlyph : 1 / brush.density;
        const GlyphAtlas::Entry& entry = atlas.Get(*glyph.font, glyph.index, pixelSize, coat.stroke / unit);
        if (!entry.page) continue;
        // Selects a picture only when the page changes, so a run of glyphs from one page shares a
        // batch.
        if (std::exchange(page, entry.page.get()) != entry.page.get()) brush.Use({.bitmap = entry.page});

        const auto snapped = [&](Vec2 point) {
            return snaps ? glm::round(point * brush.density) / brush.density : point;
        };
        // Pen and offset are rounded separately, so that each glyph of a shadow lies the same
        // number of whole pixels from its face.
        const Vec2 pen = snapped(glyph.pen) + snapped(coat.offset);
        const Color color = coat.obeysColorTags ? glyph.color.value_or(coat.color) : coat.color;
        brush.Quad({pen + entry.pixels.min * unit, pen + entry.pixels.max * unit}, entry.uv,
                   color.WithAlpha(color.a * alpha));
    }
}

}  // namespace

void Paint(Brush brush, const Label& label, const Rect& rect) {
    if (label.text.empty()) return;
    const TextLayout& layout = label.Layout();
    brush.toScreen[3] = brush.toScreen * Vec4(rect.min, 0, 1);
    // The origin has to be on a whole pixel too, or the snapping inside `PaintCoat` would align
    // glyphs to a shifted grid.
    if (IsAtRest(brush)) brush.toScreen[3] = glm::round(brush.toScreen[3]);

    // The coats below show through a fading face, so they fade faster than it does.
    const float alpha = label.color.a;
    // The quad multiplies by the tint once more, so the total is the square of the face's: with
    // label and tint both at 0.5, the face gets 0.25 and the coats below 0.0625.
    const float underAlpha = alpha * alpha * brush.tint.a;
    const float stroke = label.outlineWidth * layout.shrink;
    if (label.shadowOffset != Vec2(0)) {
        PaintCoat(brush, layout, {label.shadowOffset * layout.shrink, stroke, label.shadowColor, false},
                  underAlpha);
    }
    if (stroke > 0) PaintCoat(brush, layout, {Vec2(0), stroke, label.outlineColor, false}, underAlpha);
    // The label's alpha is passed separately, so that it also fades glyphs coloured by tags;
    // leaving it in the colour would apply it twice.
    PaintCoat(brush, layout, {Vec2(0), 0, label.color.WithAlpha(1), true}, alpha);
}

}  // namespace skidline
