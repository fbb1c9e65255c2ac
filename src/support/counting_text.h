#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace skidline {

class Label;

/// Writes `from` at once and counts to `to` in whole numbers, each between the prefix and the suffix.
Tween CountText(Label& label, int from, int to, float seconds, const std::string& suffix = "",
                const std::string& prefix = "");

}  // namespace skidline
