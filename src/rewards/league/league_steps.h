#pragma once

#include <vector>

// What a step of the league is worth to this player, and how far the next one is.
namespace skidline {

class CupsConfig;
struct CupReward;
struct SavingsForSDKs;

struct LeaguePrize {
    enum class Kind { Money, Diamonds, Blueprints, DiamondsForOwnedCar };

    Kind kind;
    int amount;
};

/// In the order in which cards and windows show them.
std::vector<LeaguePrize> PrizesOf(const CupReward& step, const CupsConfig& league,
                                  const SavingsForSDKs& record);

bool IsClaimed(const CupReward& step, const SavingsForSDKs& record);

/// The share of the way from the last step reached to the next, 1 beyond the last. Below the first step it is
/// the share of the way to the second.
float LeagueProgress(int cups, const std::vector<CupReward>& steps);

}  // namespace skidline
