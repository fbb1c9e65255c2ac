/*
 * Draws what an opened chest holds and grants it to the player. One table of member pointers ties
 * each reward kind to its chance, guarantee period, counter, grant method and received flag, so
 * counting and both draws can loop over the same entries. GetAllRewards tests the kinds one by one
 * and may fill several slots, while GetReward picks a single kind. The grant methods fill the
 * slot, credit the player and prepare the particles; they leave saving to the draw that called
 * them.
 */
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "engine/base/dice.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "meta/modes/ticket_ui.h"
#include "rewards/chests/chest_ui.h"
#include "rewards/chests/chest_windows.h"
#include "rewards/reward_particles_controller.h"
#include "support/saturating.h"

namespace skidline {

// Holds pointers to members and not values, so one static entry serves any card:
// `table.*kind.chance` reads the chance from that card's view, and `savingsData.*kind.counter`
// reaches the count in the player record. A new kind needs an entry here and also a place in
// `kSingleDrawOrder`.
struct ChestUI::RewardKind {
    float ChestRewardTable::*chance;
    int ChestRewardTable::*period;
    int SavingsForSDKs::*counter;
    void (ChestUI::*grant)(OpenChestWindow&, int);
    bool ChestUI::*received;
};

/// In the order in which they are drawn and shown.
const std::array<ChestUI::RewardKind, 5> ChestUI::kRewardKinds{{
    {&ChestRewardTable::MoneyRewardChance, &ChestRewardTable::GuaranteedMoneyRewardEvery,
     &SavingsForSDKs::moneyChestRewardCounter, &ChestUI::MoneyReward, &ChestUI::_moneyRecieved},
    {&ChestRewardTable::DiamondRewardChance, &ChestRewardTable::GuaranteedDiamondsRewardEvery,
     &SavingsForSDKs::diamondsChestRewardCounter, &ChestUI::DiamondsReward, &ChestUI::_diamondsRecieved},
    {&ChestRewardTable::BlueprintRewardChance, &ChestRewardTable::GuaranteedBlueprintsRewardEvery,
     &SavingsForSDKs::blueprintsChestRewardCounter, &ChestUI::BluePrintsReward,
     &ChestUI::_blueprintsRecieved},
    {&ChestRewardTable::TicketRewardChance, &ChestRewardTable::GuaranteedTicketsRewardEvery,
     &SavingsForSDKs::ticketsChestRewardCounter, &ChestUI::TicketReward, &ChestUI::_ticketsRecieved},
    {&ChestRewardTable::CarPartRewardChance, &ChestRewardTable::GuaranteedCarPartsRewardEvery,
     &SavingsForSDKs::carPartChestRewardCounter, &ChestUI::CarPartReward, &ChestUI::_carPartRecieved},
}};

namespace {

constexpr float kTicketParticleSize = 150;
/// Indexes into `kRewardKinds`: the single draw takes blueprints before diamonds.
constexpr std::array<size_t, 5> kSingleDrawOrder{0, 2, 1, 3, 4};

// One mode's entry in the ticket draw. `flies` tells whether a win also sets up the ticket
// particles.
struct TicketSlice {
    int SavingsForSDKs::*tickets;
    std::string_view mode;  ///< Empty for the mode that has no ticket picture.
    bool flies;
};

/// In the order of `TicketCounts`.
constexpr std::array<TicketSlice, 5> kTicketSlices{{
    {&SavingsForSDKs::bigFootsModTickets, GameModes::kBigfoots, true},
    {&SavingsForSDKs::nitroModTickets, GameModes::kNitro, true},
    {&SavingsForSDKs::modWithBladesOnTheWayTickets, GameModes::kChallenges, true},
    {&SavingsForSDKs::descentModTickets, "", false},
    {&SavingsForSDKs::modTicketsWithThePolice, GameModes::kPolice, false},
}};

DataController& Hub() {
    return *DataController::instance;
}

float RollPercent() {
    return static_cast<float>(Random().Range(0, 100));
}

// Passes on the destination and both collect buttons, as the player may press either one.
void FlyOnCollect(RewardParticlesController& particles, SceneObject* target, const OpenChestWindow& window) {
    particles._target = target;
    particles.InitButton(*window.collect, window.collect1);
}

Sprite TicketPicture(std::string_view mode, const Sprite& fallback) {
    const auto& pictures = TicketUI::modeNamesSprites();
    const auto picture = pictures.find(mode);
    // An empty mode gives the fallback even if the map has an entry under an empty name.
    return mode.empty() || picture == pictures.end() ? fallback : picture->second;
}

}  // namespace

void ChestUI::CountOpening() {
    // Each opening raises all five counters, whatever the chest then pays. The draws reset a
    // counter when its kind is won, so it measures chests since that reset.
    for (const RewardKind& kind : kRewardKinds) AddSaturating(Hub().savingsData.*kind.counter, 1);
}

void ChestUI::GetAllRewards(OpenChestWindow& window) {
    const ChestRewardTable& table = *view;
    // Slots are handed out in drawing order with no gaps between drawn kinds: if only diamonds and
    // tickets are drawn, they get slots 0 and 1. A drawn kind uses up its slot even when its grant
    // finds nothing to give.
    int slot = 0;
    for (const RewardKind& kind : kRewardKinds) {
        // A reference, so that the reset below writes straight into the player record.
        int& counter = Hub().savingsData.*kind.counter;
        const KindDraw draw = DrawKind(table.*kind.chance, table.*kind.period, counter, Random());
        if (draw == KindDraw::None) continue;

        (this->*kind.grant)(window, slot++);
        // Only a win by chance starts the count again; after any other winning result the counter
        // keeps its value.
        if (draw == KindDraw::ByChance) counter = 0;
    }
    Hub().Save();
}

void ChestUI::GetReward(OpenChestWindow& window, int slot) {
    const ChestRewardTable& table = *view;
    const float roll = RollPercent();
    const RewardKind* drawn = nullptr;
    float bound = 0;
    // Adds up the chances until the sum exceeds the roll. With money 40, blueprints 30 and
    // diamonds 15, the bounds are 40, 70 and 85, so a roll of 75 gives diamonds. If the chances
    // total too little to exceed the roll, the loop ends on the last entry, car parts.
    for (const size_t index : kSingleDrawOrder) {
        drawn = &kRewardKinds[index];
        bound += table.*drawn->chance;
        if (roll < bound) break;
    }
    // The flag is set as it is read. When the kind was already granted, nothing is given and its
    // counter stays as it was.
    if (!std::exchange(this->*drawn->received, true)) {
        (this->*drawn->grant)(window, slot);
        Hub().savingsData.*drawn->counter = 0;
    }
    Hub().Save();
}

void ChestUI::MoneyReward(OpenChestWindow& window, int slot) {
    const int amount = RollAmount(view->MoneyMin, view->MoneyMax, Random());
    FlyOnCollect(*_moneyParticles, view->MoneyTarget, window);
    window.ShowSlot(slot, money, amount);
    Hub().AddMoney(amount);
}

void ChestUI::DiamondsReward(OpenChestWindow& window, int slot) {
    const int amount = RollAmount(view->DiamondsMin, view->DiamondsMax, Random());
    window.ShowSlot(slot, diamonds, amount);
    Hub().AddDiamonds(amount);
    FlyOnCollect(*_diamondsParticles, view->DiamondsTarget, window);
    _diamondsParticles->ratePerDuration = 2 * amount;
}

void ChestUI::BluePrintsReward(OpenChestWindow& window, int slot) {
    const auto car = Hub().GetNextCarForOpen();
    const CarConfig* config = car ? Hub().carsDatabase.Find(car->id) : nullptr;
    // Both lookups come before the roll, so without a next car or its config neither the window
    // nor the player's blueprints change.
    if (!config) return;

    const int amount = RollAmount(view->BlueprintsMin, view->BlueprintsMax, Random());
    window.ShowSlot(slot, config->carIcon, amount);
    window.blueprintImages.at(slot)->Object().SetActive(true);
    Hub().AddTemplatesForCar(amount, *car);
    FlyOnCollect(*_blueprintsParticles, view->BlueprintsTarget, window);
    _blueprintsParticles->ratePerDuration = 2 * amount;
}

void ChestUI::TicketReward(OpenChestWindow& window, int slot) {
    SavingsForSDKs& record = Hub().savingsData;
    const int amount = RollAmount(view->TicketsMin, view->TicketsMax, Random());
    TicketCounts counts{};
    // Copies the counts in the order of `kTicketSlices`, so the winner's index leads back to the
    // same slice.
    std::ranges::transform(kTicketSlices, counts.begin(),
                           [&](const TicketSlice& each) { return record.*each.tickets; });
    const auto winner =
        TicketWinner(counts, _modeCount, Random().Range(0, CountTicketLots(counts, _modeCount)));
    if (!winner) return;

    const TicketSlice& slice = kTicketSlices[*winner];
    // The fallback is the sprite already in the slot, so it is read before ShowSlot replaces it.
    const Sprite picture = TicketPicture(slice.mode, window.lootImages.at(slot)->sprite);
    AddSaturating(record.*slice.tickets, amount);
    // The tickets were written directly into the record, so the change is announced separately.
    Hub().DataChangedInvoke();
    window.ShowSlot(slot, picture, amount);
    if (slice.flies) SetTicketsParticles(window, amount, picture);
}

void ChestUI::SetTicketsParticles(OpenChestWindow& window, int count, const Sprite& picture) {
    FlyOnCollect(*_ticketsParticles, view->TicketsTarget, window);
    _ticketsParticles->ratePerDuration = count + 1;
    _ticketsParticles->particlesSize = kTicketParticleSize;
    _ticketsParticles->_sprite = picture;
}

void ChestUI::CarPartReward(OpenChestWindow& window, int slot) {
    // Not a random pick: the first part in record order that is unowned, known to the database and
    // of the loot box type is given, and the search stops there. If none fits, the slot stays
    // untouched.
    for (const auto& entry : Hub().savingsData.carPartsData) {
        const CarPart* part = Hub().carPartsDatabase.Find(entry->id);
        if (entry->IsOwned() || !part || part->carOpneningType != CarPartOpeningType::LOOTBOX) continue;

        window.ShowSlot(slot, part->carPartIcon);
        Hub().OpenCarPart(part->id, false);
        return;
    }
}

}  // namespace skidline
