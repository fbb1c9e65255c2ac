#pragma once

#include <string_view>

// What the tuning panels' fields accept: a sign, digits and a decimal point, whatever the locale. Empty text
// leaves the target as it is; so does anything that is not a finite number, which is logged as an error.
namespace skidline {

/// True when the target was set.
bool ReadDecimal(std::string_view text, float& target);
bool ReadWhole(std::string_view text, float& target);

}  // namespace skidline
