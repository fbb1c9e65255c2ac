#pragma once

#include <string>
#include <string_view>

namespace skidline {

/// Removes the first character of a text that is not empty. Malformed bytes read as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

void DropLastCharacter(std::string& text);

}  // namespace skidline
