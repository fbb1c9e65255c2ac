/*
 * Follows the ticketed modes from unlocking through spending tickets to the timed refill and
 * tickets earned by ads. Ticket counts live in the saved record, while the start of a refill
 * period is kept as JSON in Preferences under the mode's name. The tests prepare both, move the
 * driver's clock, and restart the game so that stored state is read again. They then look at the
 * cards, the popups and the pin, or at the counts that were saved.
 */
#include "core/game_modes.h"
#include "core/scenes_controller.h"
#include "driver/game.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "meta/modes/mode_window.h"
#include "meta/modes/open_new_mode_window.h"
#include "meta/modes/ticket_ui.h"
#include "platform/preferences.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;

GameOptions WithPoliceTickets(int tickets, int adTickets, bool portrait = false) {
    return {.portrait = portrait, .edit = [=](SavingsForSDKs& record) {
                record.modTicketsWithThePolice = tickets;
                record.modTicketsWithThePoliceAds = adTickets;
            }};
}

void OpenCard(Game& game, std::string_view card) {
    game.TapAndSettle("Modes");
    game.TapAndSettle(card);
}

// Writes the stored start of the period behind the game's back. Callers restart the game
// afterwards so that it loads this value.
void StorePoliceTimer(std::string_view json) {
    Provided<Preferences>().SetString(GameModes::kPolice, json);
}

// The parameter selects portrait layout, so these journeys run once in each orientation.
class ModeJourney : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Upright, ModeJourney, testing::Bool());

TEST_P(ModeJourney, SpendsTheLastTicketAndWaitsOutTheRefillAcrossARestart) {
    Game game = Game::InMeta(WithPoliceTickets(1, 0, GetParam()));
    OpenCard(game, "Police Chase");
    EXPECT_EQ(game.TextOf("Police Chase/Tickets"), "1");
    game.Tap("Mode popup/Start");
    game.WaitForScene();
    EXPECT_EQ(game.Hub().CurrentGameMode->gameModeName, GameModes::kPolice);
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 0);

    game.MoveClock(6h + 30min);
    game.Restart();
    EXPECT_FALSE(game.Shows("Mode available"));
    game.TapAndSettle("Modes");
    // A period lasts 10 hours. After 6h 30m a little under 3h 30m is left, and the part minute is
    // dropped, hence 29.
    EXPECT_EQ(game.TextOf("Police Chase/Refill"), "3h 29m");

    // Enough time for several periods to pass. The count must still end at 2, with 1 ad ticket,
    // and not grow by a refill for each period missed.
    game.MoveClock(50h);
    game.Step(3);
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 2) << "one refill, however long the absence";
    EXPECT_EQ(game.Saved().modTicketsWithThePoliceAds, 1);
    EXPECT_EQ(game.TextOf("Police Chase/Tickets"), "2");
    EXPECT_FALSE(game.Shows("Police Chase/Refill"));
    EXPECT_TRUE(game.Shows("Mode available"));
}

TEST_P(ModeJourney, EveryModeEarnsOneTicketOfItsOwnByAnAd) {
    Game game = Game::InMeta({.portrait = GetParam(), .edit = [](SavingsForSDKs& record) {
                                  for (const TicketedMode& mode : kTicketedModes) record.*mode.tickets = 0;
                              }});
    // Must stay in the order of kTicketedModes, because the loop uses one index for the card and
    // for its counters.
    const std::array cards{"Police Chase", "Challenges", "Nitro Madness", "Big Wheels"};
    game.frameSeconds = 0.1f;
    game.TapAndSettle("Modes");
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i]);
        game.TapAndSettle(cards[i]);
        EXPECT_FALSE(game.Shows("Mode popup/Start"));
        game.Tap("Earn ticket");
        game.WatchAd();

        EXPECT_EQ(game.Saved().*kTicketedModes[i].tickets, 1);
        EXPECT_EQ(game.Saved().*kTicketedModes[i].adTickets, 0);
        EXPECT_FALSE(game.Shows("Earn ticket"));
        EXPECT_TRUE(game.Shows("Mode popup/Start"));
        // Closes the popup so that the next card can be reached.
        game.Press(Key::Escape);
        game.Wait(2);
    }
}

TEST_P(ModeJourney, ThePopupUnlocksOneEarnedModeAVisitAndLeadsToItsRace) {
    // 210 cups are enough for two modes at once. The first visit opens Police Chase alone and
    // claims its threshold of 80, while Challenges stays locked until the game is started again.
    Game game = Game::InMeta({.portrait = GetParam(), .edit = [](auto& record) { record.cupsCount = 210; }});
    game.TapAndSettle("New mode/Reveal");
    EXPECT_EQ(game.TextOf("Mode name"), "Police Chase");
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 2);
    EXPECT_THAT(game.Saved().claimedCapRewards, testing::ElementsAre(80));
    EXPECT_EQ(game.Saved().modWithBladesOnTheWayTickets, kModeLocked);

    game.Restart();
    game.TapAndSettle("New mode/Reveal");
    EXPECT_EQ(game.TextOf("Mode name"), "Challenges");
    EXPECT_EQ(Find<OpenNewModeWindow>()->_modeImage->sprite.name, "mode_blades");
    EXPECT_FALSE(game.Shows("New mode/Present")) << "the present makes way for the mode";
    for (const char* next : {"Try it", "Challenges", "Mode popup/Start"}) game.TapAndSettle(next);
    game.WaitForScene();
    EXPECT_EQ(game.Hub().CurrentGameMode->gameModeName, GameModes::kChallenges);
    // One attempt is left after the start has taken its ticket.
    EXPECT_EQ(game.Saved().modWithBladesOnTheWayTickets, 1);

    game.Restart();
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("New mode"));
}

TEST(ModeCards, ThePopupPassesOverAnOpenModeThatHasNoTicketLeft) {
    Game game = Game::InMeta({.edit = [](SavingsForSDKs& record) {
        record.cupsCount = 80;
        // Zero tickets means an open mode that is used up, which is not the same as kModeLocked.
        // The 80 cups would otherwise qualify it for the popup, and opening it again would hand
        // out new tickets.
        record.modTicketsWithThePolice = 0;
    }});
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("New mode"));
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 0);
}

TEST(ModeCards, PopupsThatComeTogetherCloseOneByOne) {
    Game game = Game::InMeta();
    game.Record().cupsCount = 80;
    game.Record().raceCount = 9;
    game.Hub().showUpgradeWindow = true;
    // The fields above are set in a game that is already running, so the meta scene is loaded
    // again to make its opening popups appear.
    ScenesController::LoadMetaScene();
    game.WaitForScene();
    game.Step(2);
    EXPECT_FALSE(game.Shows("League screen")) << "the new mode claims its step, so the league stays shut";
    // The order is fixed: closing one popup must bring up the next within half a second, and the
    // menu is usable once the last is shut.
    for (const char* popup : {"New mode", "Rating prompt", "Upgrade prompt"}) {
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows(popup)) << popup;
        game.Press(Key::Escape);
    }
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap("Race"));
}

TEST(ModeCards, RegisterTheirPicturesWhileShutAndShowWhatUnlocksThem) {
    Game game = Game::InMeta();
    // Looks at the pictures before the modes screen is opened, so registration cannot depend on a
    // card having been shown.
    for (const TicketedMode& mode : kTicketedModes) {
        EXPECT_TRUE(ModeUI::modeNamesSprites().contains(mode.name));
        EXPECT_TRUE(TicketUI::modeNamesSprites().contains(mode.name));
    }
    game.TapAndSettle("Modes");
    EXPECT_EQ(game.TextOf("Police Chase/Cups needed"), "80");
    EXPECT_FALSE(game.CanTap("Police Chase"));
    EXPECT_FALSE(game.Shows("Mode available"));
}

TEST(ModeCards, SayForFiveSecondsThatNoAttemptIsLeft) {
    Game game = Game::InMeta(WithPoliceTickets(0, 0));
    OpenCard(game, "Police Chase");
    EXPECT_FALSE(game.Shows("Mode popup"));
    // The second tap comes 3 seconds after the first. At 4.5 seconds more the message would be
    // gone if the first tap still counted, and a further second takes it past the 5 seconds from
    // the last tap.
    game.Wait(3);
    game.Tap("Police Chase");
    game.Wait(4.5f);
    EXPECT_TRUE(game.Shows("No attempts")) << "counted from the last tap";
    game.Wait(1);
    EXPECT_FALSE(game.Shows("No attempts"));
}

TEST(ModeCards, TwoPressesInOneFrameSpendOneTicket) {
    Game game = Game::InMeta(WithPoliceTickets(2, 1));
    OpenCard(game, "Police Chase");
    // Raises the click twice with no frame between, so the second arrives before the scene can
    // change.
    for (int press = 0; press < 2; ++press) Find<ModeWindow>()->raceButton->onClick.Raise();
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 1);
    EXPECT_EQ(game.Events("level_start").size(), 1u);
}

TEST(ModeCards, TheLastTicketReplacesAnEarlierPeriodAtOnce) {
    Game game = Game::InMeta(WithPoliceTickets(1, 0));
    StorePoliceTimer(R"({"lastTickTimeString":"2025-01-01T10:00:00.0000000+00:00"})");
    game.Restart();
    // A zone three hours ahead of UTC turns the driver's 12:00 into the 15:00 and +03:00 expected
    // below.
    game.clock.zone = [](UtcTime) { return 3h; };
    OpenCard(game, "Police Chase");

    Find<ModeWindow>()->raceButton->onClick.Raise();
    EXPECT_THAT(
        Provided<Preferences>().GetString(GameModes::kPolice),
        testing::MatchesRegex(R"(\{"lastTickTimeString":"2025-03-10T15:00:[0-9]{2}\.[0-9]{7}\+03:00"\})"));
    // If the January start were still stored, its period would have run out long ago and this
    // restart would refill the tickets.
    game.Restart();
    game.Step(3);
    EXPECT_EQ(game.Record().modTicketsWithThePolice, 0);
}

// Ten days ahead is more than one period, so the start becomes now and 9h 59m remains. Two hours
// ahead is kept as it is: 14:00 plus 10 hours is midnight, 11h 59m away after rounding down. An
// hour later both must have lost exactly one hour.
TEST(ModeCards, AStartMoreThanAPeriodAheadStartsThePeriodAgain) {
    // As a clock put back leaves it; the driver's clock reads 2025-03-10 12:00 UTC.
    for (const auto& [start, shown, later] :
         {std::tuple("2025-03-20T12:00:00.0000000+00:00", "9h 59m", "8h 59m"),
          {"2025-03-10T14:00:00.0000000+00:00", "11h 59m", "10h 59m"}}) {
        SCOPED_TRACE(start);
        Game game = Game::InMeta(WithPoliceTickets(0, 0));
        StorePoliceTimer(fmt::format(R"({{"lastTickTimeString":"{}"}})", start));
        game.Restart();
        game.TapAndSettle("Modes");
        EXPECT_EQ(game.TextOf("Police Chase/Refill"), shown);

        game.MoveClock(1h);
        game.Restart();
        game.TapAndSettle("Modes");
        EXPECT_EQ(game.TextOf("Police Chase/Refill"), later) << "kept, and not moved again by the restart";
    }
}

TEST(ModeCards, AnUnreadableTimerStartsAFreshPeriod) {
    Game game = Game::InMeta(WithPoliceTickets(0, 0));
    // Broken JSON, a number where text belongs, and text that is no time. The clock moves 4 hours
    // in each pass, so a constant 9h 59m shows that the period starts at the restart.
    for (const char* stored : {"{", R"({"lastTickTimeString":7})", R"({"lastTickTimeString":"yesterday"})"}) {
        SCOPED_TRACE(stored);
        StorePoliceTimer(stored);
        game.MoveClock(4h);
        game.Restart();
        game.TapAndSettle("Modes");
        EXPECT_EQ(game.TextOf("Police Chase/Refill"), "9h 59m");
    }
}

TEST(ModeCards, CountdownText) {
    // Seconds are dropped, so 1h 20s reads 1h 0m, but a remainder under a minute is shown as 1
    // minute and not as 0. Hours are not folded into days, as 26h shows. A negative or absent
    // remainder gives 0h 0m.
    const std::tuple<std::optional<Ticks>, const char*, const char*> cases[] = {
        {9h + 59min + 30s, "en", "9h 59m"}, {40s, "en", "0h 1m"},       {1h + 20s, "en", "1h 0m"},
        {26h + 30min, "ru", "26ч 30м"},     {3h + 5min, "tr", "3s 5d"}, {-1s, "en", "0h 0m"},
        {std::nullopt, "en", "0h 0m"},
    };
    for (const auto& [remaining, language, text] : cases) {
        EXPECT_EQ(RefillCountdownText(remaining, TimeUnits::ForLanguage(language)), text);
    }
}

// At 12:00 a start of 01:59 lies 10h 1m back and has run out, while 03:00 lies 9 hours back and
// has not. The pair would catch a refill that ignores the length of the period.
TEST(ModeCards, AStoredPeriodRefillsAtTheFirstFrameOnlyOnceItHasRunOut) {
    // The driver's clock reads 2025-03-10 12:00 UTC.
    for (const auto& [start, refilled] : {std::pair("2025-03-10T01:59:00.0000000+00:00", true),
                                          {"2025-03-10T03:00:00.0000000+00:00", false}}) {
        SCOPED_TRACE(start);
        Game game = Game::InMeta(WithPoliceTickets(0, 0));
        StorePoliceTimer(fmt::format(R"({{"lastTickTimeString":"{}"}})", start));
        game.Restart();
        game.Step(3);
        EXPECT_EQ(game.Saved().modTicketsWithThePolice, refilled ? 2 : 0);
        EXPECT_EQ(game.Saved().modTicketsWithThePoliceAds, refilled ? 1 : 0);
    }
}

TEST(ModeCards, ThePinFollowsWhetherAnyModeCanBeEntered) {
    Game game = Game::InMeta(WithPoliceTickets(1, 0));
    game.TapAndSettle("Modes");
    game.Step(2);
    EXPECT_TRUE(game.Shows("Mode available"));
    // An ad ticket alone counts as a way in, so 0 and 1 shows the pin. The closing row repeats the
    // first to check that the pin also goes away again.
    for (const auto& [tickets, adTickets, shown] :
         {std::tuple(0, 0, false), {0, 1, true}, {2, 0, true}, {0, 0, false}}) {
        game.Record().modTicketsWithThePolice = tickets;
        game.Record().modTicketsWithThePoliceAds = adTickets;
        // The counts are written straight to the record, so the change has to be announced before
        // the pins follow.
        game.Hub().DataChangedInvoke();
        game.Step(2);
        EXPECT_EQ(game.Shows("Mode available"), shown) << tickets << " " << adTickets;
        EXPECT_EQ(game.Shows("Police Chase/Badge"), shown) << "the card's own pin";
    }
}

TEST(ModeCards, AHiddenRaceButtonSpendsNoTicketThatIsNotHeld) {
    Game game = Game::InMeta(WithPoliceTickets(0, 1));
    OpenCard(game, "Police Chase");
    game.Hub().AddMoney(10);  // A redraw of the open popup.
    game.Step();
    // Confirms that the button really is hidden. Raising its click directly then bypasses the
    // visibility that would stop a tap, and the count must stay at 0 and not fall to -1.
    ASSERT_FALSE(game.Shows("Mode popup/Start"));
    ASSERT_TRUE(game.Shows("Earn ticket"));
    Find<ModeWindow>()->raceButton->onClick.Raise();
    game.Step(3);
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 0);
    EXPECT_TRUE(game.Events("level_start").empty());
    EXPECT_FALSE(Scenes::Current().IsLoading());
}

}  // namespace
}  // namespace skidline::test
