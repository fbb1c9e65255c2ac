#pragma once

#include <array>
#include <string_view>

#include "core/record/savings_for_sdks.h"

namespace skidline {

/// The names of the modes that the rules single out. The main mode is simply the first one configured.
namespace GameModes {
inline constexpr std::string_view kPolice = "2 GameMode";
inline constexpr std::string_view kChallenges = "GM_Challenges";
inline constexpr std::string_view kNitro = "GM_NitroMadness";
inline constexpr std::string_view kBigfoots = "GM_Bigfoots";
inline constexpr std::string_view kBonus = "BonusLevels";
}  // namespace GameModes

/// The ticket count of a mode that the league has not unlocked.
inline constexpr int kModeLocked = -1;

/// A mode whose attempts are limited, and where the record counts them: `record.*mode.tickets`.
struct TicketedMode {
    std::string_view name;
    int SavingsForSDKs::*tickets;
    int SavingsForSDKs::*adTickets;
};

inline constexpr std::array<TicketedMode, 4> kTicketedModes{{
    {GameModes::kPolice, &SavingsForSDKs::modTicketsWithThePolice,
     &SavingsForSDKs::modTicketsWithThePoliceAds},
    {GameModes::kChallenges, &SavingsForSDKs::modWithBladesOnTheWayTickets,
     &SavingsForSDKs::modWithBladesOnTheWayTicketsAds},
    {GameModes::kNitro, &SavingsForSDKs::nitroModTickets, &SavingsForSDKs::nitroModTicketsAds},
    {GameModes::kBigfoots, &SavingsForSDKs::bigFootsModTickets, &SavingsForSDKs::bigFootsModTicketsAds},
}};

/// Null for a mode that needs no tickets.
constexpr const TicketedMode* FindTicketedMode(std::string_view name) {
    for (const TicketedMode& mode : kTicketedModes) {
        if (mode.name == name) return &mode;
    }
    return nullptr;
}

}  // namespace skidline
