/*
 * Works out what a league step pays, whether it has been claimed and how full the progress display
 * is. Nothing here changes the record, so the screen can ask for the same prizes once to show them
 * and again to pay them.
 */
#include "rewards/league/league_steps.h"

#include <algorithm>

#include "core/config/cups_config.h"
#include "core/record/savings_for_sdks.h"
#include "engine/math/math.h"

namespace skidline {

// Gives at most three prizes: money, diamonds, and either blueprints or the diamonds that replace
// them for an owned car. Amounts of zero or less, and a car the record does not know, add nothing.
std::vector<LeaguePrize> PrizesOf(const CupReward& step, const CupsConfig& league,
                                  const SavingsForSDKs& record) {
    using enum LeaguePrize::Kind;
    std::vector<LeaguePrize> prizes;
    if (step.coft_currency > 0) prizes.push_back({Money, step.coft_currency});
    if (step.hard_currency > 0) prizes.push_back({Diamonds, step.hard_currency});
    // The configuration loader has checked the car's name and the amount.
    if (const auto car =
            step.blueprints_for_car.empty() ? nullptr : record.FindCar(step.blueprints_for_car)) {
        prizes.push_back(car->IsOwned() ? LeaguePrize{DiamondsForOwnedCar, league.defaultCrystalAmount}
                                        : LeaguePrize{Blueprints, std::stoi(step.amount_of_blueprints)});
    }
    return prizes;
}

// A step is known by its number of cups, so two steps with the same number would share one claim.
bool IsClaimed(const CupReward& step, const SavingsForSDKs& record) {
    return std::ranges::count(record.claimedCapRewards, step.cups) > 0;
}

// The steps must be in ascending order. Reaching a step exactly counts as passing it. With steps
// at 100 and 300, 200 cups give (200 - 100) / (300 - 100) = 0.5. An empty list gives 1.
float LeagueProgress(int cups, const std::vector<CupReward>& steps) {
    const auto next = std::ranges::find_if(steps, [cups](const CupReward& step) { return cups < step.cups; });
    if (next == steps.end()) return 1;
    const bool isBelowFirst = next == steps.begin();
    const int from = isBelowFirst ? 0 : std::prev(next)->cups;
    const int to = isBelowFirst && steps.size() > 1 ? steps[1].cups : next->cups;
    return InverseLerp(static_cast<float>(from), static_cast<float>(to), static_cast<float>(cups));
}

}  // namespace skidline
