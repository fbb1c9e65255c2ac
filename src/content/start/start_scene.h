#pragma once

#include <string_view>

namespace skidline {

inline constexpr std::string_view kStartScene = "Start";

/// The start screen, the loader, and the objects that outlive them: hub, loading overlay and music. The
/// developer panel comes back here, and then finds those already in place.
void BuildStartScene();

}  // namespace skidline
