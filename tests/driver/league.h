#pragma once

#include "driver/game.h"

namespace skidline::test {

/// A player with that many cups, who has claimed the league steps at `claimed`.
inline GameOptions WithCups(int cups, const std::vector<int>& claimed = {}, GameOptions options = {}) {
    options.edit = [=, edit = options.edit](SavingsForSDKs& record) {
        record.cupsCount = cups;
        record.claimedCapRewards = claimed;
        if (edit) edit(record);
    };
    return options;
}

/// Comes back that many hours later, and waits for whatever opens by itself.
inline void ReturnAfter(Game& game, int hours) {
    game.clock.now += std::chrono::hours(hours);
    game.Restart();
    game.Wait(0.6f);
}

}  // namespace skidline::test
