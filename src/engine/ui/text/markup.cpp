/*
 * Splits marked-up text into characters that each carry their size, weight and colour, or strips
 * the tags and keeps the text. Both walks offer the front of the text to a `Pen`, which either
 * consumes a tag it knows and changes its state, or leaves the text alone so that one character is
 * taken as it stands. Unknown or malformed tags therefore show up as ordinary text.
 */
#include "engine/ui/text/markup.h"

#include <charconv>

#include "engine/ui/text/utf8.h"

namespace skidline {
namespace {

/// The open tags at a point of the text.
class Pen {
public:
    explicit Pen(float baseSize) : sizes{baseSize} {}

    /// Removes a known tag from the front of the text and obeys it.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.find('>');
        // `Obey` changes nothing when it refuses a tag, so the text and the pen stay in step.
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Write(char32_t code) const { return {code, sizes.back(), bold, colors.back()}; }

private:
    bool Obey(std::string_view tag) {
        constexpr std::string_view kColor = "color=", kSize = "size=";
        if (tag == "b" || tag == "/b") {
            // Bold is a flag and not a stack, so a single closing tag ends it however often it was
            // opened.
            bold = tag == "b";
        } else if (tag == "/color") {
            // The bottom entry is the base style and must stay, as `Write` reads the last one; a
            // surplus closing tag does nothing.
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag.starts_with(kColor)) {
            const std::optional<Color> color = ParseColor(tag.substr(kColor.size()));
            if (!color) return false;
            colors.push_back(color);
        } else if (tag.starts_with(kSize)) {
            int number = 0;
            // Parsing stops at the first character that is not a digit, and leaves 0 when there is
            // no number. With a base of 20, "150%" gives 30; percentages refer to the base and not
            // to the enclosing size.
            std::from_chars(tag.data() + kSize.size(), tag.data() + tag.size(), number);
            if (number <= 0) return false;
            sizes.push_back(static_cast<float>(number) * (tag.ends_with('%') ? sizes.front() / 100 : 1));
        } else {
            return false;
        }
        return true;
    }

    std::vector<float> sizes;
    // Empty means that no tag has set a colour, which leaves the choice to whoever paints the
    // text.
    std::vector<std::optional<Color>> colors{std::nullopt};
    bool bold = false;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view markup, float size) {
    std::vector<StyledCharacter> characters;
    for (Pen pen(size); !markup.empty();) {
        if (!pen.TakeTag(markup)) characters.push_back(pen.Write(TakeCharacter(markup)));
    }
    return characters;
}

std::string WithoutMarkup(std::string_view markup) {
    std::string plain;
    // The size is of no consequence here, as the pen serves only to recognise tags. Copying byte
    // by byte keeps UTF-8 intact, since "<" never occurs inside a longer sequence.
    for (Pen pen(1); !markup.empty();) {
        if (pen.TakeTag(markup)) continue;
        plain += markup.front();
        markup.remove_prefix(1);
    }
    return plain;
}

}  // namespace skidline
