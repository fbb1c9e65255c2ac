/*
 * Works out what a chest gives and what skipping a wait costs, from plain numbers and a `Dice`
 * passed in. No state is kept here: opening counts, ticket counters and chances belong to the
 * caller. `BalanceChances` writes its results back through the references in `EditedChance`.
 */
#include "rewards/chests/chest_rules.h"

#include <algorithm>
#include <cmath>

#include "core/game_modes.h"
#include "engine/base/dice.h"
#include "support/record_json.h"
#include "support/saturating.h"

namespace skidline {
namespace {

bool WasEdited(const EditedChance& chance) {
    // The tolerance grows with the value, as float rounding does: at 40 it is 0.00004, and below 1
    // it stays at 0.000001.
    return std::abs(chance.value - chance.previous) > 1e-6f * std::max(1.0f, chance.value);
}

float SliceWidth(int modeCount) {
    return 100.0f / static_cast<float>(std::max(modeCount, 1));
}

}  // namespace

void ChestRewardTable::Describe(RecordFields& field) {
    field("MoneyRewardChance", MoneyRewardChance);
    field("BlueprintRewardChance", BlueprintRewardChance);
    field("DiamondRewardChance", DiamondRewardChance);
    field("TicketRewardChance", TicketRewardChance);
    field("CarPartRewardChance", CarPartRewardChance);
    field("MoneyMin", MoneyMin);
    field("MoneyMax", MoneyMax);
    field("BlueprintsMin", BlueprintsMin);
    field("BlueprintsMax", BlueprintsMax);
    field("DiamondsMin", DiamondsMin);
    field("DiamondsMax", DiamondsMax);
    field("TicketsMin", TicketsMin);
    field("TicketsMax", TicketsMax);
    field("GuaranteedMoneyRewardEvery", GuaranteedMoneyRewardEvery);
    field("GuaranteedBlueprintsRewardEvery", GuaranteedBlueprintsRewardEvery);
    field("GuaranteedDiamondsRewardEvery", GuaranteedDiamondsRewardEvery);
    field("GuaranteedTicketsRewardEvery", GuaranteedTicketsRewardEvery);
    field("GuaranteedCarPartsRewardEvery", GuaranteedCarPartsRewardEvery);
}

KindDraw DrawKind(float chance, int period, int openings, Dice& dice) {
    // Rolled before the guarantee is tested, so that later draws from the same dice don't depend
    // on it.
    const auto roll = static_cast<float>(dice.Range(0, 100));
    // With a period of 4, counts 4 and 8 are guaranteed; a count of 0 is a multiple too.
    if (period != 0 && openings % period == 0) return KindDraw::Guaranteed;
    return chance > roll ? KindDraw::ByChance : KindDraw::None;
}

int RollAmount(int min, int max, Dice& dice) {
    // `Range` leaves out its upper end, hence the 1; adding in 64 bits keeps the largest `int`
    // from overflowing.
    return dice.Range(min, Saturated(std::int64_t{max} + 1));
}

void BalanceChances(std::span<const EditedChance> chances) {
    for (const EditedChance& chance : chances) chance.value = std::max(chance.value, 0.0f);
    // Has to come before the last loop, which makes old and new values equal. With no edit this is
    // the end, which matches no chance below.
    const auto edited = std::ranges::find_if(chances, WasEdited);

    std::vector<float*> free;
    float shareLeft = 100, freeSum = 0;
    for (auto chance = chances.begin(); chance != chances.end(); ++chance) {
        if (chance->locked || chance == edited) {
            shareLeft -= chance->value;
        } else {
            free.push_back(&chance->value);
            freeSum += chance->value;
        }
    }
    if (shareLeft > 0) {
        const auto count = static_cast<float>(free.size());
        // With 50, 30 and 20 and the first raised to 60, 40 is left for a sum of 50, so the others
        // become 24 and 16. Were both 0, each would get 20.
        for (float* value : free) *value = freeSum > 0 ? *value * shareLeft / freeSum : shareLeft / count;
    }
    for (const EditedChance& chance : chances) chance.previous = chance.value;
}

int CountTicketLots(const TicketCounts& tickets, int modeCount) {
    const auto unlocked = std::ssize(tickets) - std::ranges::count(tickets, kModeLocked);
    return static_cast<int>(SliceWidth(modeCount)) * static_cast<int>(unlocked);
}

std::optional<size_t> TicketWinner(const TicketCounts& tickets, int modeCount, int lot) {
    for (size_t i = 0; i < tickets.size(); ++i) {
        const float sliceEnd = static_cast<float>(i + 1) * SliceWidth(modeCount);
        // With four modes a slice is 25 wide: lot 30 falls to index 1, or to index 2 if that one
        // is locked.
        if (static_cast<float>(lot) < sliceEnd && tickets[i] != kModeLocked) return i;
    }
    return {};
}

int PriceOfTimeLeft(float secondsLeft, float duration, int fullPrice) {
    if (secondsLeft <= 0 || duration <= 0) return 0;
    // A clock that was set far back must not overflow the price.
    const float price = std::min(secondsLeft / duration * static_cast<float>(fullPrice), 1e18f);
    // The cast drops the fraction: 1800 s left of 3600 at a full price of 25 is 12.5, so 12.
    return Saturated(static_cast<std::int64_t>(price));
}

}  // namespace skidline
