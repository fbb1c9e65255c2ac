#pragma once

#include <optional>
#include <string_view>

#include "core/record/savings_for_sdks.h"

/// The save file in the data folder.
namespace skidline::SavingSystem {

inline constexpr std::string_view FileName = "/savingsRelease2602.json";

/// Replaces the file in one step, in the background. A failure is logged and leaves the old file whole.
/// Whatever reads the file through the data files, and the end of the world, waits for it first.
void SaveData(const SavingsForSDKs& record);
/// For what reads the file straight from the disk: returns once every save so far is written.
void WaitUntilSaved();

/// Whether what is paid now would reach the disk: not once a save has failed, nor while a file of the
/// player's cannot be overwritten. A claim that this refuses is not granted; `SavingTroubleLine` tells why.
bool CanRecord();

/// Nothing when the file is missing, empty or damaged. A damaged one is kept as a copy; if that fails,
/// `SaveData` leaves it alone.
std::optional<SavingsForSDKs> LoadSavings();

}  // namespace skidline::SavingSystem
