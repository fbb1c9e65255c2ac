#pragma once

#include "app/options.h"

namespace skidline {

/// Runs the game in a window until that is closed.
void Play(const Options& options);

}  // namespace skidline
