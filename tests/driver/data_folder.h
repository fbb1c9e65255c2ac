#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/record/saving_system.h"

namespace skidline::test {

/// The names of the record and of the preferences in a data folder.
inline constexpr std::string_view kSaveName = SavingSystem::FileName.substr(1);
inline constexpr std::string_view kPreferencesName = "preferences.json";

/// A new, empty folder among the temporary files.
std::filesystem::path MakeFolder();
/// Nothing if the file cannot be read.
std::optional<std::string> Contents(const std::filesystem::path& path);
/// The copies of damaged files that the game has set aside in the folder.
int DamagedCopies(const std::filesystem::path& folder);

}  // namespace skidline::test
