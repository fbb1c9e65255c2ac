#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace skidline::baker {

/// Plays a recipe file into samples. Throws with the file and line of anything that it cannot understand.
std::vector<std::int16_t> Bake(const std::filesystem::path& recipeFile);

}  // namespace skidline::baker
