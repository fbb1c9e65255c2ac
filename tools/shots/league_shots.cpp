/*
 * Takes pictures of the league and of the daily gifts in the menu scene, starting from prepared
 * savings. The league tests tap one step and follow its claim, and the gift test plays seven days
 * in one running game for each language.
 */
#include "core/game_modes.h"
#include "driver/league.h"
#include "shots.h"

namespace skidline::test {
namespace {

void UnlockModes(SavingsForSDKs& record) {
    // The table holds pointers to members of the record, so a mode added to it gets its two
    // tickets here too.
    for (const TicketedMode& mode : kTicketedModes) record.*mode.tickets = 2;
}

TEST_P(Shots, League) {
    Game game = Game::InMeta(WithCups(64, {20}, {.portrait = IsPortrait()}));
    game.Wait(1);
    Snap(game, "league");
    // The cups have reached this step and the list above leaves it out: 50 is within 64 and is not
    // 20.
    game.Tap("Step 50");
    game.Wait(0.6f);
    Snap(game, "league_claim");
    game.Tap("League claim/Collect");
    game.Wait(0.7f);
    Snap(game, "league_paid");
}

TEST_P(Shots, LeagueLateInRussian) {
    Game game = Game::InMeta(
        WithCups(1300, {20, 50, 120, 160, 260, 320, 460, 540, 730, 840, 960, 1100, 80, 210, 390, 630},
                 {.portrait = IsPortrait(), .language = "ru", .edit = UnlockModes}));
    game.Wait(1);
    Snap(game, "league_late_ru");
    game.Tap("Step 1250");
    game.Wait(0.6f);
    Snap(game, "league_claim_ru");
}

TEST_P(Shots, DailyGifts) {
    for (const std::string language : {"en", "ru"}) {
        Game game = Game::InMeta({.portrait = IsPortrait(), .language = language, .dailyGifts = true});
        const auto snap = [&](const std::string& name) {
            game.Wait(0.6f);
            Snap(game, "daily_" + name + "_" + language);
        };
        game.WaitAndTap("Daily");
        game.Wait(0.5f);
        for (int day = 1; day <= 7; ++day) {
            const std::string name = std::to_string(day);
            // Five pictures a language: days 3 and 7 before the tap, and days 1, 3 and 7 after it.
            if (day == 3 || day == 7) snap("day_" + name);
            game.Tap("Day " + name);
            if (day == 1 || day == 3 || day == 7) snap("gift_" + name);
            ReturnAfter(game, 24);
        }
    }
}

}  // namespace
}  // namespace skidline::test
