#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The read-only files that ship with the game, named by their path under `assets/`.
namespace skidline::Assets {

/// The folder of the running program.
const std::filesystem::path& ProgramFolder();

/// `$SKIDLINE_ASSETS` when set, else `assets/` beside the program.
std::filesystem::path Path(std::string_view name);

bool Exists(std::string_view name);

/// The whole file. Throws a `FatalError` naming it when it cannot be read.
std::string Read(std::string_view name);

/// The sorted names, without folder and extension, of the files in `folder` that end in `extension`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace skidline::Assets
