#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "rewards/chests/chest_rules.h"
#include "support/time_units.h"

namespace skidline {

class ChestUI;

/// The row of chests. The player record says how many are held; their timers, which run on the device's
/// clock, are kept in the preferences in the same order.
class ChestView : public Component, public ChestRewardTable {
public:
    struct Chest {
        using ChestRarity = skidline::ChestRarity;
        enum class ChestState { Waiting, Running, Ready };  // Stored as integers.

        ChestRarity Rarity = ChestRarity::Simple;
        ChestState State = ChestState::Waiting;
        float TimerDuration = 0;  ///< Seconds.
        UtcTime EndTime;
        bool opened = false;  ///< Paid out and no longer stored; only its card is still in the row.

        /// Never below zero.
        Ticks TimeLeft() const;
    };

    static constexpr int MaxChests = 3;
    static constexpr std::string_view ChestDataKey = "ChestData";

    float baseDuration = 60;  ///< Seconds on the timer of a new chest.
    // The chances that `ValidateChances` leaves alone.
    bool _lockMoneyChance = false;
    bool _lockBluePrintsChance = false;
    bool _lockDiamondsChance = false;
    bool _lockTicketChance = false;
    bool _lockCarPartChance = false;

    Template chestPrefab;  ///< Has a `ChestUI`.
    Template emptySlotPrefab;
    Ref<SceneObject> chestContainer;
    Ref<SceneObject> _windowsParent;
    Ref<SceneObject> MoneyTarget, BlueprintsTarget, DiamondsTarget, TicketsTarget;  ///< Where rewards fly.

    std::vector<std::shared_ptr<Chest>> Chests;

    /// Loads the chests and makes their cards. Cards from an earlier call are the caller's to destroy.
    void Init();
    void LoadChests();
    void SaveChests() const;
    void ClearPrefstoreKey() const;

    /// Refused unless the chest is waiting and no other is running. Neither of these two saves.
    bool TryStartChest(Chest& chest) const;
    void StartChestTimer(Chest& chest) const;
    /// Takes the chest out of the stored timers and of the player record, so that it cannot pay again. The
    /// caller saves the record together with the rewards.
    void MarkOpened(Chest& chest) const;
    /// Frees the card's place in the row.
    void Remove(const ChestUI& card);

    /// "02h:05m": the time left of a running chest, else the timer's length.
    std::string GetFormattedTime(const Chest& chest) const;
    Chest* GetFirstWaitingChest() const;
    /// For tuning: call it after changing a chance to keep the five at a total of 100.
    void ValidateChances();

private:
    void OnStart() override { Init(); }
    void OnFrame() override { FinishDueTimers(); }
    void OnFocus(bool hasFocus) override;

    void FinishDueTimers() const;
    void IfNeedCreateEmptySlots();

    float _prevMoney = 0, _prevBlueprint = 0, _prevDiamond = 0, _prevTicket = 0, _prevCarPart = 0;
    std::vector<Ref<SceneObject>> emptySlots;
    TimeUnits units;
    bool isLoaded = false;
};

}  // namespace skidline
