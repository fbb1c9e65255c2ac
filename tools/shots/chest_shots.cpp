/*
 * Photographs the chests and the older daily rewards at chosen moments of their animations. Each
 * test taps, waits a set time and snaps, so the waits are tied to how long the animations last and
 * have to change with them.
 */
#include "driver/chests.h"
#include "shots.h"

namespace skidline::test {
namespace {

TEST_P(Shots, Chests) {
    for (const std::string language : {"en", "ru"}) {
        Game game = Game::InMeta(WithChests(3, {.portrait = IsPortrait(), .language = language}));
        const auto snap = [&](const std::string& name) { Snap(game, "chest_" + name + "_" + language); };
        game.Record().diamonds = 3;
        WaitOutChest(game, "Chest 1");
        game.Tap("Chest 2");
        game.Wait(1);
        snap("row");

        game.Tap("Chest 3");
        game.WaitAndTap("Open now");
        game.Wait(0.5f);
        snap("skip");
        game.Press(Key::Escape);

        // Refills the slots after the first two pictures have used them, so that Chest 1 can be
        // opened below.
        FillChests(game);
        game.Wait(0.5f);
        game.Tap("Chest 1");
        // The burst is taken 1.05 after the tap and the rewards after 1.6 more, 2.65 in all.
        game.Wait(1.05f);
        snap("burst");
        game.Wait(1.6f);
        snap("rewards");
        game.Tap("Collect");
        game.Wait(0.9f);
        snap("collected");
        game.Wait(2.2f);
        snap("empty_slot");
    }
}

TEST_P(Shots, OlderDailyRewards) {
    // One language for each orientation, where Chests takes both in each.
    Game game = Game::InScene("OlderDailyRewards",
                              {.portrait = IsPortrait(), .language = IsPortrait() ? "ru" : "en"});
    game.Wait(1);
    game.Tap("Reward 1");
    // One minute past 18 hours, 1081 minutes in all; the clock is moved because the game could not
    // be made to wait that long.
    game.MoveClock(std::chrono::minutes(18 * 60 + 1));
    game.Wait(2);
    Snap(game, "older_daily_rewards");
}

}  // namespace
}  // namespace skidline::test
