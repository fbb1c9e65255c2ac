#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skidline {

/// A glyph's coverage, top row first, and where its top left corner lies from the pen, in pixels, y up.
struct GlyphMask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One face of the Roboto family. Lengths are in ems.
class Font {
public:
    /// Loaded on first use, for the life of the world. A missing one is a `FatalError`.
    static Font& Named(const std::string& name);

    explicit Font(const std::string& name);
    ~Font();

    /// 0 for a character that the font lacks.
    unsigned GlyphOf(char32_t character) const;
    /// How far the pen moves from `character` to `next`, kerning included; `next` is 0 at the end of a run.
    float Advance(char32_t character, char32_t next);
    /// `stroke` fattens it by that many pixels all round.
    GlyphMask Rasterise(unsigned glyph, int pixelSize, float stroke);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace skidline
