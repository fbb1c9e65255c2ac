#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace skidline {

class Font;
struct GlyphMask;

/// White glyphs packed into a few large bitmaps, each rasterised when first asked for.
class GlyphAtlas {
public:
    static constexpr int kLargestGlyph = 400;  ///< Pixels to the em.

    struct Entry {
        std::shared_ptr<const Bitmap> page;  ///< Empty for a glyph that draws nothing.
        Rect pixels;                         ///< From the pen, y up.
        Rect uv;                             ///< `min` belongs to `pixels.min`.
    };

    const Entry& Get(Font& font, unsigned glyph, int pixelSize, float stroke);
    /// Between frames: starts afresh when sizes that are no longer shown have piled up.
    void Trim();

private:
    using Key = std::tuple<const Font*, unsigned, int, int>;

    Entry Pack(const GlyphMask& mask);
    void MakeRoom(int width, int height);

    std::map<Key, Entry> entries;
    std::shared_ptr<Bitmap> page;
    int pageCount = 0;
    int pagesOfOneFrame = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace skidline
