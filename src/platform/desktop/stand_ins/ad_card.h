#pragma once

#include <functional>

namespace skidline {

inline constexpr float kTestAdSeconds = 3;

/// Covers the game with a test ad that counts down and can be closed at any time. `onClosed` is told whether
/// the countdown had ended.
void ShowAdCard(bool isRewarded, std::function<void(bool watched)> onClosed);

}  // namespace skidline
