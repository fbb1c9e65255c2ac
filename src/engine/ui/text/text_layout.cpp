#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace skidline {
namespace {

// In ems. Capitals sit in the middle of their line, which is where the eye expects a caption.
constexpr float kLineHeight = 1.17f;
constexpr float kCapitalHeight = 0.71f;

// Shrinking by steps keeps the number of glyph sizes small.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.15f;
constexpr float kUnlimited = 1e9f;
constexpr float kRounding = 0.01f;

struct Letter : StyledCharacter {
    Font* font;
    float advance;

    bool IsBlank() const { return code == ' ' || code == '\n'; }
};

struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float size = 0;  ///< Of its largest letter.
};

std::vector<Letter> Shape(std::string_view markup, const TypeSetting& style) {
    const std::vector<StyledCharacter> characters = ParseMarkup(markup, style.size);
    Font& plain = Font::Named(style.font);
    std::vector<Letter> letters;
    for (size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& each = characters[i];
        Font& font = each.bold ? Font::Named("Roboto-Black") : plain;
        const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
        letters.push_back({each, &font, font.Advance(each.code, next) * each.size});
    }
    return letters;
}

/// Ends at a line break, or at the last space that keeps it within the width. A word is never split.
Line NextLine(const std::vector<Letter>& letters, size_t begin, float maxWidth) {
    Line line{begin, begin};
    std::optional<Line> toLastSpace;
    for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        if (letter.IsBlank()) {
            toLastSpace = line;
        } else if (toLastSpace && line.width + letter.advance > maxWidth + kRounding) {
            return *toLastSpace;
        }
        line.width += letter.advance;
        line.size = std::max(line.size, letter.size);
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, const TypeSetting& style, float width) {
    const float maxWidth = style.wrap && width > 0 ? width - 2 * style.outlineWidth : kUnlimited;
    std::vector<Line> lines;
    for (size_t begin = 0; begin < letters.size(); begin = lines.back().end + 1) {
        Line& line = lines.emplace_back(NextLine(letters, begin, maxWidth));
        if (line.size == 0) line.size = style.size;
    }
    return lines;
}

Vec2 BlockSize(const std::vector<Line>& lines, const TypeSetting& style) {
    Vec2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width + 2 * style.outlineWidth);
        size.y += line.size * kLineHeight;
    }
    return size;
}

bool Fits(const std::vector<Line>& lines, const TypeSetting& style, Vec2 box) {
    // The leading above the first line and below the last may stick out.
    const Vec2 needed = BlockSize(lines, style) - Vec2(0, style.size * (kLineHeight - 1)) - kRounding;
    return (box.x <= 0 || needed.x <= box.x) && (box.y <= 0 || needed.y <= box.y);
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TypeSetting& style, Vec2 box) {
    const std::vector<Letter> letters = Shape(markup, style);

    // Shrinking the text is the same as setting it at full size in a larger room.
    TextLayout layout;
    std::vector<Line> lines = BreakLines(letters, style, box.x);
    while (!Fits(lines, style, box / layout.shrink) && layout.shrink > kSmallestShrink) {
        layout.shrink *= kShrinkStep;
        if (style.wrap) lines = BreakLines(letters, style, box.x / layout.shrink);
    }
    layout.lineCount = static_cast<int>(lines.size());

    const Vec2 room = box / layout.shrink;
    const float height = BlockSize(lines, style).y;
    float top = height + (room.y - height) * style.alignment.y;
    for (const Line& line : lines) {
        Vec2 pen(style.outlineWidth + (room.x - line.width - 2 * style.outlineWidth) * style.alignment.x,
                 top - line.size * (kLineHeight + kCapitalHeight) / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = letters[i];
            if (!letter.IsBlank()) {
                layout.glyphs.push_back({letter.font, letter.font->GlyphOf(letter.code), pen * layout.shrink,
                                         letter.size * layout.shrink, letter.color});
            }
            pen.x += letter.advance;
        }
        top -= line.size * kLineHeight;
    }
    return layout;
}

Vec2 MeasureText(std::string_view markup, const TypeSetting& style, float width) {
    return BlockSize(BreakLines(Shape(markup, style), style, width), style);
}

}  // namespace skidline
