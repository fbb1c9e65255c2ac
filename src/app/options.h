#pragma once

#include <filesystem>
#include <optional>

#include "content/game_setup.h"
#include "engine/math/math.h"

namespace skidline {

/// What the command line asks for.
struct Options {
    GameSetup setup;
    std::filesystem::path dataFolder;
    std::optional<glm::ivec2> size;  ///< Of the window.
};

/// Gives nothing after it has answered `--help`. Throws a `FatalError` that names a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace skidline
