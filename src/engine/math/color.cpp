/*
 * Converts hash-prefixed hex text into a colour, or nothing when malformed.
 */
#include "engine/math/color.h"

#include <charconv>

namespace skidline {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // For "#ff000080" the shift leaves ff0000, and the low byte, 128, gives an alpha of about 0.5.
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8).WithAlpha((digits & 255) / 255.0f);
}

}  // namespace skidline
