/*
 * Changes the balances, the two ad tracks and the chests of the player record. Balances move
 * through `AddSaturating` and are then saved. The ad methods pay through `AddMoney` or
 * `AddTemplatesForCar`, which raise `DataChanged` and save on their own; the track's counter moves
 * after that, which is why a second `Save` follows.
 */
#include "core/data_controller.h"
#include "support/saturating.h"

namespace skidline {
namespace {

constexpr int kDeveloperDiamonds = 25;
// 64 bits wide, so that multiplying it by a 32-bit step cannot overflow before `Saturated` narrows
// the result. Step 2 gives 6 ads.
constexpr std::int64_t kAdsPerStep = 3;

/// An ad track's counters stand still once its step has reached the last entry of its table.
bool HasStepsLeft(int rang, const std::vector<int>& amounts) {
    // With four amounts, steps 0 to 2 may still grow and 3 is final. `std::ssize` is signed, so an
    // empty table yields -1 instead of wrapping round.
    return rang < std::ssize(amounts) - 1;
}

}  // namespace

void DataController::AddMoney(int amount) {
    AddSaturating(savingsData.money, amount);
    DataChangedInvoke();
    Save();
}

void DataController::AddDiamonds(int amount) {
    AddSaturating(savingsData.diamonds, amount);
    DataChangedInvoke();
    Save();
}

void DataController::AddDiamonds() {
    AddSaturating(savingsData.diamonds, kDeveloperDiamonds);
    Save();
}

void DataController::AddGears(int amount) {
    AddSaturating(savingsData.gears, amount);
    Save();
}

int DataController::GetMaxMoneyForAdsLevel() const {
    return Saturated(kAdsPerStep * savingsData.moneyForAdsRang);
}

void DataController::AddMoneyForAds() {
    const auto& amounts = currenciesForAdsConfig->currenciesLevels.moneyForAds;
    // `at(0)` throws on an empty table before anything has been paid or counted.
    AddMoney(amounts.at(0));
    if (HasStepsLeft(savingsData.moneyForAdsRang, amounts)) AddSaturating(savingsData.moneyForAdsLevel, 1);
    Save();
}

void DataController::IncreaseMoneyForAdsRang() {
    const auto& amounts = currenciesForAdsConfig->currenciesLevels.moneyForAds;
    AddMoney(amounts.at(0));
    // A plain increment cannot overflow here, because the step stays below the table's length.
    if (HasStepsLeft(savingsData.moneyForAdsRang, amounts)) ++savingsData.moneyForAdsRang;
    Save();
}

int DataController::GetMaxTemplatesForAdsLevel() const {
    return Saturated(kAdsPerStep * savingsData.templatesForAdsRang);
}

void DataController::AddTemplatesForAds(CarData& car) {
    const auto& amounts = currenciesForAdsConfig->currenciesLevels.templatesForAds;
    // An owned car gains no blueprints, yet the ad still counts towards the track below.
    AddTemplatesForCar(amounts.at(0), car);
    if (HasStepsLeft(savingsData.templatesForAdsRang, amounts))
        AddSaturating(savingsData.templatesForAdsLevel, 1);
    Save();
}

void DataController::IncreaseBlueprintsForAdsRang(CarData& car) {
    const auto& amounts = currenciesForAdsConfig->currenciesLevels.templatesForAds;
    AddTemplatesForCar(amounts.at(0), car);
    if (HasStepsLeft(savingsData.templatesForAdsRang, amounts)) ++savingsData.templatesForAdsRang;
    Save();
}

void DataController::Add3Chest() {
    savingsData.rarityChests.insert(savingsData.rarityChests.end(), 3, ChestRarity::Simple);
    Save();
}

void DataController::Remove(ChestRarity rarity) {
    // New chests are appended, so the first match is the oldest one.
    const auto chest = std::ranges::find(savingsData.rarityChests, rarity);
    if (chest == savingsData.rarityChests.end()) return;
    savingsData.rarityChests.erase(chest);
    Save();
}

}  // namespace skidline
