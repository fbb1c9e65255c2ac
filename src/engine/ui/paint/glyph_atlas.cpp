/*
 * Finds a glyph's picture by font, glyph, pixel size and stroke, rasterising it and packing it
 * into the current page on a miss. Packing runs along shelves, each as tall as its tallest glyph;
 * when a page is full a new one takes its place, and the entries that point to the old page keep
 * it alive. `Trim` can drop all entries at once, so it must not run while a reference from `Get`
 * is in use.
 */
#include "engine/ui/paint/glyph_atlas.h"

#include "engine/ui/text/font.h"

namespace skidline {
namespace {

constexpr int kPageSize = 1024;
constexpr int kSparePages = 4;
constexpr int kMargin = 1;  // Clear pixels round each glyph, for the filter to fade into.
constexpr float kStrokeStep = 0.25f;

// White throughout with zero alpha, so filtering at a glyph's edge blends only the alpha and
// brings in no dark fringe.
std::shared_ptr<Bitmap> ClearPage() {
    auto page = std::make_shared<Bitmap>(Bitmap{kPageSize, kPageSize});
    page->pixels.assign(size_t{kPageSize} * kPageSize * 4, 255);
    for (size_t alpha = 3; alpha < page->pixels.size(); alpha += 4) page->pixels[alpha] = 0;
    page->rowRevisions.assign(kPageSize, 0);
    return page;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(Font& font, unsigned glyph, int pixelSize, float stroke) {
    // Rounded up to quarter pixels so that near strokes share an entry: 0.3 becomes 2 steps,
    // rasterised at 0.5.
    const int steps = static_cast<int>(std::ceil(stroke / kStrokeStep));
    const auto [entry, isNew] = entries.try_emplace({&font, glyph, pixelSize, steps});
    if (isNew)
        entry->second = Pack(font.Rasterise(glyph, pixelSize, static_cast<float>(steps) * kStrokeStep));
    return entry->second;
}

void GlyphAtlas::Trim() {
    // The first non-zero page count is the yardstick: if it was 2, the atlas is emptied at 7
    // pages. Emptying clears the yardstick too, so it is measured again.
    if (pagesOfOneFrame == 0) pagesOfOneFrame = pageCount;
    if (pageCount > pagesOfOneFrame + kSparePages) *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphMask& mask) {
    const glm::ivec2 size = glm::ivec2(mask.width, mask.height) + 2 * kMargin;
    // `Get` stores the empty entry as well, so such a glyph is not rasterised again.
    if (mask.coverage.empty() || size.x > kPageSize || size.y > kPageSize) return {};

    MakeRoom(size.x, size.y);
    const std::uint8_t* source = mask.coverage.data();
    for (int y = 0; y < mask.height; ++y) {
        const size_t row = static_cast<size_t>(shelfY + kMargin + y) * kPageSize + shelfX + kMargin;
        for (int x = 0; x < mask.width; ++x) page->pixels[(row + x) * 4 + 3] = *source++;
    }
    // Only these rows are sent again: the whole page would take milliseconds.
    ++page->revision;
    std::fill_n(page->rowRevisions.begin() + shelfY, size.y, page->revision);

    const Vec2 corner(mask.left - kMargin, mask.top - mask.height - kMargin);
    // Rows count downwards but `pixels` has y up, so `min` takes the bottom row's v.
    const Rect uv{Vec2(shelfX, shelfY + size.y) / float{kPageSize},
                  Vec2(shelfX + size.x, shelfY) / float{kPageSize}};
    shelfX += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return {page, {corner, corner + Vec2(size)}, uv};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (shelfX + width > kPageSize) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (!page || shelfY + height > kPageSize) {
        page = ClearPage();
        ++pageCount;
        shelfX = shelfY = shelfHeight = 0;
    }
}

}  // namespace skidline
