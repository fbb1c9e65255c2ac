#pragma once

#include <array>
#include <optional>
#include <span>

// The numbers behind a chest, apart from any scene.
namespace skidline {

class Dice;
class RecordFields;

/// What a chest can hold. Each kind is drawn by itself, so the chances need not add up to 100.
struct ChestRewardTable {
    // Percent.
    float MoneyRewardChance = 0;
    float BlueprintRewardChance = 0;
    float DiamondRewardChance = 0;
    float TicketRewardChance = 0;
    float CarPartRewardChance = 0;

    // Inclusive ranges of the amounts.
    int MoneyMin = 0, MoneyMax = 0;
    int BlueprintsMin = 0, BlueprintsMax = 0;
    int DiamondsMin = 0, DiamondsMax = 0;
    int TicketsMin = 0, TicketsMax = 0;

    // A kind comes at the latest with every n-th chest since it was last won by chance; 0 promises nothing.
    int GuaranteedMoneyRewardEvery = 0;
    int GuaranteedBlueprintsRewardEvery = 4;
    int GuaranteedDiamondsRewardEvery = 0;
    int GuaranteedTicketsRewardEvery = 5;
    int GuaranteedCarPartsRewardEvery = 10;

    void Describe(RecordFields& field);
};

/// How a chest came to hold a kind of reward.
enum class KindDraw { None, Guaranteed, ByChance };

/// Draws one kind of a chest. A roll from 0 to 99 is taken in any case. The kind is guaranteed when `period`
/// is not 0 and `openings` is a whole multiple of it, and is otherwise won when `chance` (percent) is above
/// the roll.
KindDraw DrawKind(float chance, int period, int openings, Dice& dice);
/// An amount from `min` to `max`, both included.
int RollAmount(int min, int max, Dice& dice);

/// One of a set of chances that is being edited.
struct EditedChance {
    float& value;     ///< Percent.
    float& previous;  ///< As it was before this edit.
    bool locked;
};

/// After an edit, rescales the chances that are neither locked nor edited so that all add up to 100.
void BalanceChances(std::span<const EditedChance> chances);

/// The ticket counters of the big-wheel, nitro, challenges, descent and police modes.
using TicketCounts = std::array<int, 5>;

/// The number of lots in the ticket draw: a slice of 100 for each unlocked mode.
int CountTicketLots(const TicketCounts& tickets, int modeCount);
/// The index of the counter that wins with that lot. Slices are fixed by position, and a locked mode's goes
/// to the next unlocked one, so the shares are even only when four modes are unlocked.
std::optional<size_t> TicketWinner(const TicketCounts& tickets, int modeCount, int lot);

/// Diamonds for the rest of a timer, rounded down.
int PriceOfTimeLeft(float secondsLeft, float duration, int fullPrice);

}  // namespace skidline
