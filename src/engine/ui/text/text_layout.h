#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace skidline {

class Font;

struct TypeSetting {
    std::string font;
    float size = 40;
    Vec2 alignment{0.5f};  ///< (0, 0) bottom left to (1, 1) top right.
    float outlineWidth = 0;
    bool wrap = false;

    bool operator==(const TypeSetting&) const = default;
};

/// Text set in a box, in layout units from the box's bottom left.
struct TextLayout {
    struct Glyph {
        Font* font;
        unsigned index;
        Vec2 pen;
        float size;
        std::optional<Color> color;  ///< From a tag.
    };

    std::vector<Glyph> glyphs;  ///< Without the blanks.
    float shrink = 1;           ///< The share of its full size at which it fits.
    int lineCount = 0;
};

/// Breaks lines between words and shrinks until it fits. A side of length 0 sets no limit.
TextLayout LayOutText(std::string_view markup, const TypeSetting& style, Vec2 box);

/// At full size; `width` counts only for a style that wraps.
Vec2 MeasureText(std::string_view markup, const TypeSetting& style, float width);

}  // namespace skidline
