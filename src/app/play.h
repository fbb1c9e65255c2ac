#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/options.h"

namespace skidline {

/// What a measuring tool asks of a play, in place of a player. A player's play has none of it.
struct PlayHooks {
    bool paced = true;                  ///< Off: each frame follows the last as soon as it is shown.
    std::optional<std::uint64_t> seed;  ///< Of the world's dice; a random one if not given.
    std::function<void()> beforeFrame;  ///< After the frame's events are in, before it runs.
    std::function<bool()> afterFrame;   ///< Once the frame is shown. False ends the play.
};

/// Runs the game in a window until that is closed, or a hook ends it.
void Play(const Options& options, const PlayHooks& hooks = {});

}  // namespace skidline
