/*
 * Keeps the row of chests: builds it from the player record and the stored timers, moves running
 * chests to ready, and writes the timers back. The record's `rarityChests` decides how many chests
 * there are, and a stored timer belongs to the chest at the same position, so opening a chest has
 * to remove it from both at the same index. The chest objects are shared with their cards, which
 * pick up a state change at their next refresh. Loading must come before any save, because a save
 * replaces the stored list with whatever the row holds.
 */
#include "rewards/chests/chest_view.h"

#include "core/data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "rewards/chests/chest_ui.h"
#include "services/notifications/mobile_notifications.h"
#include "support/date_time.h"
#include "support/lists.h"
#include "support/record_json.h"

namespace skidline {
namespace {

using ChestState = ChestView::Chest::ChestState;

constexpr float kSecondsPerHour = 3600;
// 366 days, or 31,622,400 seconds. A stored timer longer than this is refused.
constexpr float kLongestTimer = 366 * 24 * kSecondsPerHour;

struct ChestSaveData {
    ChestState state = ChestState::Waiting;
    std::int64_t endTime = 0;  ///< UTC ticks.
    float duration = 0;
    ChestRarity rarity = ChestRarity::Simple;

    // These strings name the fields in the stored JSON, so renaming one affects timers already on
    // the device.
    void Describe(RecordFields& field) {
        field("state", state);
        field("endTime", endTime);
        field("duration", duration);
        field("rarity", rarity);
    }

    // An enum read from a stored integer can hold a value with no enumerator, hence the bounds on
    // both. The comparisons also refuse a NaN duration, and the round trip refuses tick counts
    // that UtcTime cannot carry unchanged.
    bool IsInRange() const {
        return state >= ChestState::Waiting && state <= ChestState::Ready && rarity >= ChestRarity::Simple &&
               rarity <= ChestRarity::Legendary && duration > 0 && duration <= kLongestTimer &&
               ToUtcTicks(FromUtcTicks(endTime)) == endTime;
    }
};

struct ChestSaveWrapper {
    std::vector<ChestSaveData> chests;

    void Describe(RecordFields& field) { field("chests", chests); }
};

/// None when they are absent or cannot be trusted.
std::vector<ChestSaveData> ReadStoredTimers() {
    const auto& preferences = Provided<Preferences>();
    if (preferences.HasKey(ChestView::ChestDataKey)) {
        // Preset for the case where the text parses but an entry fails the range check.
        std::string problem = "a value is out of range";
        const auto stored =
            FromJson<ChestSaveWrapper>(preferences.GetString(ChestView::ChestDataKey), &problem);
        // One bad entry discards the whole list. Timers are matched to chests by position, so
        // dropping a single entry would shift the later ones onto the wrong chests.
        if (stored && std::ranges::all_of(stored->chests, &ChestSaveData::IsInRange)) return stored->chests;
        Log::Error("Ignoring the preference \"{}\": {}", ChestView::ChestDataKey, problem);
    }
    Log::Warning("Replace max chests to dataCountChests");
    return {};
}

}  // namespace

Ticks ChestView::Chest::TimeLeft() const {
    return std::max(EndTime - Time::Wall().Now(), Ticks(0));
}

void ChestView::Init() {
    units = TimeUnits::ForPlayer();
    LoadChests();
    int number = 0;
    for (const auto& chest : Chests) {
        SceneObject& card = Instantiate(chestPrefab, chestContainer);
        card.name = fmt::format("Chest {}", ++number);
        card.Require<ChestUI>().Init(chest, *this, _windowsParent);
    }
    IfNeedCreateEmptySlots();
}

void ChestView::LoadChests() {
    Chests.clear();
    const std::vector<ChestSaveData> timers = ReadStoredTimers();
    for (const ChestRarity rarity : DataController::instance->savingsData.rarityChests) {
        Chest chest{rarity, ChestState::Waiting, baseDuration,
                    Time::Wall().Now() + FromSeconds(baseDuration)};
        // The current size is the position of the chest being built. With three chests in the
        // record and two stored timers, the third keeps the defaults above; surplus timers are
        // ignored.
        if (const ChestSaveData* saved = ItemAt(timers, static_cast<int>(Chests.size()))) {
            // Where a timer is stored, its rarity replaces the one from the record.
            chest = {saved->rarity, saved->state, saved->duration, FromUtcTicks(saved->endTime)};
        }
        Chests.push_back(std::make_shared<Chest>(chest));
    }
    // Timers that ran out while the game was closed become ready here, before the cards are made.
    FinishDueTimers();
    isLoaded = true;
}

void ChestView::SaveChests() const {
    ChestSaveWrapper wrapper;
    for (const auto& chest : Chests) {
        // An opened chest has already left `rarityChests`; storing it would shift the timers after
        // it by one position.
        if (chest->opened) continue;
        wrapper.chests.push_back(
            {chest->State, ToUtcTicks(chest->EndTime), chest->TimerDuration, chest->Rarity});
    }
    Provided<Preferences>().SetString(ChestDataKey, ToJson(wrapper));
    Provided<Preferences>().Flush();
}

void ChestView::ClearPrefstoreKey() const {
    // The chests in memory stay, so the next save creates the key again.
    Provided<Preferences>().DeleteKey(ChestDataKey);
    Provided<Preferences>().Flush();
}

void ChestView::OnFocus(bool hasFocus) {
    // Before the load, the empty row would replace the stored timers.
    if (!hasFocus && isLoaded) SaveChests();
}

bool ChestView::TryStartChest(Chest& chest) const {
    if (chest.State != ChestState::Waiting || FindBy(Chests, &Chest::State, ChestState::Running))
        return false;
    StartChestTimer(chest);
    return true;
}

void ChestView::StartChestTimer(Chest& chest) const {
    chest.State = ChestState::Running;
    chest.EndTime = Time::Wall().Now() + FromSeconds(chest.TimerDuration);
    if (MobileNotifications* notifications = MobileNotifications::instance) {
        // The notification takes hours: a timer of 5400 seconds is passed as 1.5.
        notifications->RegisterNotificationChestReady(chest.TimerDuration / kSecondsPerHour);
    }
}

void ChestView::FinishDueTimers() const {
    const UtcTime now = Time::Wall().Now();
    bool clockMoved = false;
    for (const auto& chest : Chests) {
        if (chest->State != ChestState::Running) continue;
        // An end further off than the whole timer was set by a clock that has since been put back: the chest
        // would wait for as long as the clock was wrong. It waits its own length from now instead.
        const Ticks length = FromSeconds(chest->TimerDuration);
        if (chest->EndTime - now > length) {
            chest->EndTime = now + length;
            clockMoved = true;
        }
        if (chest->TimeLeft() == Ticks(0)) chest->State = ChestState::Ready;
    }
    // Saved once after the loop, and only for corrected end times. A chest that merely became
    // ready needs no save: stored as running with a past end, it turns ready again on loading.
    if (clockMoved) SaveChests();
}

void ChestView::MarkOpened(Chest& chest) const {
    if (chest.opened) return;
    // By position and not by rarity, on which the record and the stored timers may disagree.
    const auto place = std::ranges::find(Chests, &chest, &std::shared_ptr<Chest>::get);
    // Opened chests stay in `Chests` until their cards go but have already left the record, so
    // only unopened ones before this chest count. With A opened and B and C not, C is at position
    // 2 in the row but at index 1 in the record.
    const auto index = std::ranges::count(Chests.begin(), place, false, &Chest::opened);
    auto& held = DataController::instance->savingsData.rarityChests;
    if (index < std::ssize(held)) held.erase(held.begin() + index);
    // Set before the save, which leaves out opened chests.
    chest.opened = true;
    SaveChests();
}

void ChestView::Remove(const ChestUI& card) {
    std::erase(Chests, card.linkedChest);
    IfNeedCreateEmptySlots();
}

void ChestView::IfNeedCreateEmptySlots() {
    // The old slots are all removed and then made anew. With `MaxChests` at 3, two chests get one
    // empty slot; three or more get none.
    for (SceneObject* slot : std::exchange(emptySlots, {})) {
        if (!slot) continue;
        slot->SetActive(false);  // Or the row would be laid out around it once more.
        Destroy(*slot);
    }
    for (auto used = std::ssize(Chests); used < MaxChests; ++used) {
        emptySlots.emplace_back(Instantiate(emptySlotPrefab, chestContainer));
    }
}

std::string ChestView::GetFormattedTime(const Chest& chest) const {
    const bool running = chest.State == ChestState::Running;
    const Ticks span = running ? chest.TimeLeft() : FromSeconds(chest.TimerDuration);
    auto minutes = std::chrono::floor<std::chrono::minutes>(span).count();
    // Minutes are rounded down, so a running chest with 30 seconds left would read as zero; it
    // shows one minute instead. For a length of 7500 seconds, 125 minutes split into 02 and 05.
    if (running && minutes == 0) minutes = 1;
    return fmt::format("{:02}{}:{:02}{}", minutes / 60, units.h, minutes % 60, units.m);
}

ChestView::Chest* ChestView::GetFirstWaitingChest() const {
    // The row still owns the chest, so the pointer must not be kept past its removal.
    return FindEntry(Chests, &Chest::State, ChestState::Waiting).get();
}

void ChestView::ValidateChances() {
    // Each entry puts a chance beside its previous value and its lock, which is what the balancing
    // has to work with.
    const EditedChance chances[] = {
        {MoneyRewardChance, _prevMoney, _lockMoneyChance},
        {BlueprintRewardChance, _prevBlueprint, _lockBluePrintsChance},
        {DiamondRewardChance, _prevDiamond, _lockDiamondsChance},
        {TicketRewardChance, _prevTicket, _lockTicketChance},
        {CarPartRewardChance, _prevCarPart, _lockCarPartChance},
    };
    BalanceChances(chances);
}

}  // namespace skidline
