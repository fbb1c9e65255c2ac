/*
 * Loads a font file into two libraries: FreeType, which turns outlines into coverage masks, and
 * HarfBuzz, which supplies kerned advances. Fonts are kept by name in the world and advances are
 * cached by character pair, while masks are made anew on each call. FreeType's pixel size is set
 * on the shared face by every rasterisation, so one font must not be rasterised from two threads
 * at once.
 */
#include "engine/ui/text/font.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/base/errors.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

// Makes a deleter type out of a C library's free function, so that an owning pointer needs no room
// for a function pointer.
template <auto Free>
struct Freed {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freed<Free>>;

struct LoadedFonts {
    std::map<std::string, Font> byName;
};

std::string FindFontFile(const std::string& name) {
    for (const std::filesystem::path folder : {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF",
                                               "/usr/share/fonts/truetype/roboto/unhinted"}) {
        const std::filesystem::path file = folder / (name + ".ttf");
        // The first folder that has the file wins.
        if (exists(file)) return file;
    }
    throw FatalError("The font " + name + ".ttf is missing; it comes with the package fonts-roboto-unhinted");
}

GlyphMask MaskOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphMask mask{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (std::ptrdiff_t y = 0; y < mask.height; ++y) {
        // Stepping by the pitch skips any padding at the end of a row. The copied rows are packed
        // tightly, so `coverage` holds exactly width times height bytes.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
    }
    return mask;
}

}  // namespace

/// FreeType draws; HarfBuzz measures, because FreeType cannot read the table that holds Roboto's kerning.
struct Font::Face {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;  // Frees `outlines` too.
    FT_Face outlines = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::unordered_map<std::uint64_t, float> advances;
};

Font& Font::Named(const std::string& name) {
    // The map constructs the font in place and never moves it, so the returned reference stays
    // valid as more fonts are loaded. If the constructor throws, no entry is left behind.
    return World::Current().Local<LoadedFonts>().byName.try_emplace(name, name).first->second;
}

Font::Font(const std::string& name) : face(std::make_unique<Face>()) {
    const std::string file = FindFontFile(name);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FatalError("Cannot start FreeType");
    face->library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &face->outlines) != 0) throw FatalError("Cannot read " + file);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the
    // local owners can let go here.
    face->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

unsigned Font::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face->outlines, character);
}

float Font::Advance(char32_t character, char32_t next) {
    // Both characters fit in one key, the first in the upper 32 bits. A new entry starts at 0 and
    // stays there if shaping yields no glyph.
    const auto [entry, isNew] = face->advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (!isNew) return entry->second;

    const std::uint32_t pair[] = {character, next};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair, next != 0 ? 2 : 1, 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    // With ligatures on, a pair such as "fi" could become a single glyph, and its advance would
    // cover both characters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(face->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Only the first glyph's advance matters; the second character is there for its kerning.
    // HarfBuzz's default scale is font units, so 1024 in a face of 2048 to the em gives 0.5.
    if (count > 0) entry->second = static_cast<float>(positions->x_advance) / face->outlines->units_per_EM;
    return entry->second;
}

GlyphMask Font::Rasterise(unsigned glyph, int pixelSize, float stroke) {
    FT_Glyph shape = nullptr;
    // A failure at any step returns an empty mask, and nothing needs freeing because the glyph is
    // the last thing obtained.
    if (FT_Set_Pixel_Sizes(face->outlines, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face->outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->outlines->glyph, &shape) != 0) {
        return {};
    }
    if (FT_Stroker stroker = nullptr; stroke > 0 && FT_Stroker_New(face->library.get(), &stroker) == 0) {
        // FreeType takes the radius in 64ths of a pixel, so 0.25 becomes 16.
        FT_Stroker_Set(stroker, std::lround(stroke * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border only, which fills as one solid, fattened shape and not as a ring.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // On success `shape` is now the bitmap and the outline has been freed; on failure it is still
    // the outline. Taking ownership only now frees whichever it is, after the mask has been
    // copied.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    return isDrawn ? MaskOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphMask{};
}

}  // namespace skidline
