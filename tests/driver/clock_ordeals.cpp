// Timers started while the device's clock is wrong, and the clock then put right.

#include <cstdio>

#include <fmt/format.h>

#include "core/game_modes.h"
#include "driver/chests.h"
#include "driver/dice.h"
#include "driver/ordeals.h"
#include "engine/scene/find.h"
#include "platform/preferences.h"
#include "rewards/daily/daily_rewards1.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
using ChestState = ChestView::Chest::ChestState;

constexpr auto kRefillPeriod = 10h;  ///< Of the mode cards, as the meta scene sets it.

/// Minutes in a countdown such as "02h:05m" or "9h 59m"; -1 when it shows none.
int ShownMinutes(const std::string& text) {
    int hours = 0, minutes = 0;
    if (std::sscanf(text.c_str(), "%dh:%dm", &hours, &minutes) == 2) return 60 * hours + minutes;
    if (std::sscanf(text.c_str(), "%dh %dm", &hours, &minutes) == 2) return 60 * hours + minutes;
    return -1;
}

/// The clock is off by `jump` when the chest starts, and is put right.
ClockJumps JumpAroundAChest(Dice& dice, Ticks jump, bool restart) {
    ClockJumps result{.jumps = 1};
    Game game = Game::InMeta(WithChests(1, {.seed = dice()}));
    const int length = Roll(dice, 60, 6 * 3600);
    ChestRow().Chests.at(0)->TimerDuration = static_cast<float>(length);
    game.MoveClock(jump);
    game.WaitAndTap("Chest 1");
    game.MoveClock(-jump);
    if (restart) game.Restart();
    game.Step();
    const int shown = ShownMinutes(game.TextOf("Chest 1/Timer"));
    if (shown > length / 60) {
        ++result.overlong;
        fmt::print(stderr, "A chest of {} s, the clock off by {} h: it shows {}\n", length,
                   std::chrono::floor<std::chrono::hours>(jump).count(), game.TextOf("Chest 1/Timer"));
    }
    game.MoveClock(FromSeconds(length));
    game.Step();
    if (ChestRow().Chests.at(0)->State != ChestState::Ready) return ++result.lost, result;

    const int money = game.Record().money;
    game.WaitAndTap("Chest 1");
    game.Wait(2.2f);
    result.lost += game.Saved().money <= money;
    game.Restart();
    result.paidTwice += game.Shows("Chest 1");
    return result;
}

/// The gifts that are ready, claimed; how many.
int ClaimReadyGifts(Game& game) {
    int claims = 0;
    for (size_t day = 0; day < Find<DailyRewards1>()->rewards.size(); ++day) {
        if (!Find<DailyRewards1>()->rewards[day].IsClaimable()) continue;
        if (!game.Shows("Daily gifts")) game.TapAndSettle("Daily");
        game.TapAndSettle(fmt::format("Day {}", day + 1));
        if (game.Shows("Gift")) game.TapAndSettle("Gift/Great");
        ++claims;
    }
    return claims;
}

/// The first gift that is neither ready nor claimed.
int WaitingGift() {
    const auto& rewards = Find<DailyRewards1>()->rewards;
    return static_cast<int>(std::ranges::find_if(rewards, &DailyRewards1::Reward::IsWaiting) -
                            rewards.begin());
}

/// The clock is off by `jump` while the gifts come due and are claimed, and is put right.
ClockJumps JumpAroundTheGifts(Dice& dice, Ticks jump, bool restart) {
    ClockJumps result{.jumps = 1};
    Game game = Game::InMeta({.seed = dice(), .dailyGifts = true});
    game.MoveClock(jump);
    game.Wait(1.1f);
    int claims = ClaimReadyGifts(game);
    game.MoveClock(-jump);
    game.Wait(1.1f);
    if (restart) game.Restart();
    game.Wait(1.1f);
    claims += ClaimReadyGifts(game);

    const int day = WaitingGift();
    const int wait = static_cast<int>(Find<DailyRewards1>()->rewards.at(day).waitTimeMinutes);
    if (!game.Shows("Daily gifts")) game.TapAndSettle("Daily");
    const std::string shown = game.TextOf(fmt::format("Day {}/Timer", day + 1));
    if (ShownMinutes(shown) > wait) {
        ++result.overlong;
        fmt::print(stderr, "Day {} of the gifts, the clock off by {} h: it shows {}\n", day + 1,
                   std::chrono::floor<std::chrono::hours>(jump).count(), shown);
    }
    game.MoveClock(std::chrono::minutes(wait));
    game.Wait(1.1f);
    if (!Find<DailyRewards1>()->rewards.at(day).isReady) return ++result.lost, result;

    const SavingsForSDKs before = game.Saved();
    claims += ClaimReadyGifts(game);
    game.Restart();
    game.Wait(1.1f);
    const SavingsForSDKs after = game.Saved();
    // Every claim pays something, and none is claimable again.
    const auto& rewards = Find<DailyRewards1>()->rewards;
    const int claimed =
        static_cast<int>(std::ranges::count(rewards, true, &DailyRewards1::Reward::isClaimed));
    result.paidTwice += claimed != claims || ClaimReadyGifts(game) > 0;
    result.lost += after.money + after.diamonds + static_cast<int>(after.carsData.size()) <=
                   before.money + before.diamonds + static_cast<int>(before.carsData.size()) - 1;
    return result;
}

/// The clock is off by `jump` when the last ticket of a mode is spent, and is put right.
ClockJumps JumpAroundARefill(Dice& dice, Ticks jump, bool restart) {
    ClockJumps result{.jumps = 1};
    const auto noTickets = [](SavingsForSDKs& record) { record.modTicketsWithThePolice = 0; };
    Game game = Game::InMeta({.seed = dice(), .edit = noTickets});
    game.MoveClock(jump);
    // The last ticket spent with the clock off: the period starts at the next start.
    game.Record().modTicketsWithThePolice = 0;
    game.Hub().Save();
    Provided<Preferences>().DeleteKey(GameModes::kPolice);
    game.Restart();
    game.TapAndSettle("Modes");
    game.MoveClock(-jump);
    if (restart) game.Restart();
    if (!game.Shows("Police Chase")) game.TapAndSettle("Modes");
    // A step back within a period only lengthens the wait by as much; a clock put forward refills at once.
    const Ticks allowed = kRefillPeriod + (jump <= kRefillPeriod ? std::max(jump, Ticks(0)) : Ticks(0));
    const std::string shown =
        game.Record().modTicketsWithThePolice > 0 ? "" : game.TextOf("Police Chase/Refill");
    if (ShownMinutes(shown) > std::chrono::floor<std::chrono::minutes>(allowed).count()) {
        ++result.overlong;
        fmt::print(stderr, "The police refill, the clock off by {} h: it shows {}\n",
                   std::chrono::floor<std::chrono::hours>(jump).count(), shown);
    }
    game.MoveClock(allowed + 1min);
    game.Step(3);
    const int tickets = game.Saved().modTicketsWithThePolice;
    result.lost += tickets <= 0;
    game.MoveClock(1min);
    game.Restart();
    game.Step(3);
    result.paidTwice += game.Saved().modTicketsWithThePolice != tickets;
    return result;
}

}  // namespace

ClockJumps JumpClocks(std::uint64_t seed, int jumps) {
    Dice dice(seed);
    ClockJumps all;
    for (int jump = 0; jump < jumps; ++jump) {
        // Often the whole ten days, either way; else anything up to them.
        const int hours = Roll(dice, 0, 2) == 0 ? 240 : Roll(dice, 1, 240);
        const Ticks by =
            std::chrono::hours(Roll(dice, 0, 1) ? hours : -hours) + std::chrono::minutes(Roll(dice, 0, 59));
        const bool restart = Roll(dice, 0, 1);
        ClockJumps one;
        switch ((seed + jump) % 3) {
            case 0: one = JumpAroundAChest(dice, by, restart); break;
            case 1: one = JumpAroundTheGifts(dice, by, restart); break;
            default: one = JumpAroundARefill(dice, by, restart); break;
        }
        all.jumps += one.jumps;
        all.overlong += one.overlong;
        all.paidTwice += one.paidTwice;
        all.lost += one.lost;
    }
    return all;
}

}  // namespace skidline::test
