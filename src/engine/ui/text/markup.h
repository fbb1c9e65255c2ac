#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace skidline {

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Applies the tags <b>, <color=#rrggbb>, <size=N> and <size=N%>, which nest. Anything else is plain text.
std::vector<StyledCharacter> ParseMarkup(std::string_view markup, float size);

/// The text as a reader sees it.
std::string WithoutMarkup(std::string_view markup);

}  // namespace skidline
