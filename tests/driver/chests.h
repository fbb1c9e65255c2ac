#pragma once

#include "driver/game.h"
#include "engine/scene/find.h"
#include "rewards/chests/chest_view.h"
#include "support/date_time.h"

namespace skidline::test {

/// A player who holds that many chests, none of them started.
inline GameOptions WithChests(size_t count, GameOptions options = {}) {
    options.edit = [count, edit = options.edit](SavingsForSDKs& record) {
        record.rarityChests.assign(count, ChestRarity::Simple);
        if (edit) edit(record);
    };
    return options;
}

inline ChestView& ChestRow() {
    return *Find<ChestView>();
}

/// Starts the chest of that card and lets its whole timer pass.
inline void WaitOutChest(Game& game, std::string_view card) {
    game.WaitAndTap(card);
    game.MoveClock(FromSeconds(ChestRow().baseDuration));
    game.Step();
}

/// Makes every chest hold every kind of reward, with tickets for the big-wheel mode.
inline void FillChests(Game& game) {
    ChestView& row = ChestRow();
    row.MoneyRewardChance = row.DiamondRewardChance = row.BlueprintRewardChance = 100;
    row.TicketRewardChance = row.CarPartRewardChance = 100;
    game.Record().bigFootsModTickets = 1;
}

}  // namespace skidline::test
