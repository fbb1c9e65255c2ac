#pragma once

#include <string_view>

namespace skidline {

/// The deepest that a JSON text may nest its lists and objects. A parsed document is copied, compared and
/// printed by recursion, one call a level, so a far deeper one, such as a damaged or hostile file, would
/// overflow the stack. What the game writes nests a few levels.
inline constexpr int kDeepestJsonNesting = 512;

/// Throws a `std::length_error` when the text nests its lists and objects deeper than `kDeepestJsonNesting`.
/// Texts and comments do not count. It reads the text once and builds nothing, so it costs far less than the
/// parse that follows it; it need not be right about a text that is not JSON, which the parse refuses anyway.
void RefuseDeepNesting(std::string_view json);

}  // namespace skidline
