/*
 * Plays the chest feature through a simulated game and checks the reward rules behind it. The
 * Chests tests tap objects by name, move the clock and restart, then compare the screen, the saved
 * record and the timers kept in the "ChestData" preference. The ChestRules tests need no game and
 * call the drawing, amount, ticket and chance code directly. The record decides how many chests
 * there are and the preference how long they run, so a test can make the two disagree. Tests that
 * restart fetch ChestRow() again afterwards instead of keeping a reference to the old row.
 */
#include "driver/chests.h"

#include <gtest/gtest.h>

#include "core/game_modes.h"
#include "engine/base/dice.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_particles.h"
#include "meta/modes/ticket_ui.h"
#include "platform/desktop/stand_ins/local_notifications.h"
#include "platform/preferences.h"
#include "rewards/chests/chest_ui.h"
#include "rewards/chests/chest_windows.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
using State = ChestView::Chest::ChestState;

// The order is that of the row, so a comparison also proves which chest was removed and that the
// later ones moved up.
std::vector<State> States() {
    std::vector<State> states;
    for (const auto& chest : ChestRow().Chests) states.push_back(chest->State);
    return states;
}

// Free slots are recognised by their object name, so renaming that object in the scene makes this
// return 0. The row has three slots: one chest leaves 2.
int EmptySlots() {
    return static_cast<int>(
        std::ranges::count(ChestRow().chestContainer->Children(), "Empty chest slot", &SceneObject::name));
}

size_t PendingNotifications() {
    return World::Current().Local<LocalNotifications>().Schedule().size();
}

// Replaces the stored timers but leaves the record alone, so the text may list more or fewer
// chests than the player owns.
void RestartWithTimers(Game& game, std::string_view text) {
    Provided<Preferences>().SetString("ChestData", text);
    Destroy(ChestRow());  // Or it would write its own timers on the way out.
    game.Restart();
}

/// Nothing but what the test then adds.
ChestView& EmptyChests() {
    ChestRewardTable& table = ChestRow();
    // Assigning through the table reference replaces the reward settings and leaves the row's
    // chests and scene objects in place. Settings not named here return to their defaults. A
    // period of 0 means that the kind is never guaranteed.
    table = {.GuaranteedBlueprintsRewardEvery = 0,
             .GuaranteedTicketsRewardEvery = 0,
             .GuaranteedCarPartsRewardEvery = 0};
    return ChestRow();
}

TEST(Chests, AreWonStartedWaitedOutAcrossARestartAndOpened) {
    Game game = Game::InRace();
    game.FinishRace(1);
    game.Record().cupsCount = 0;  // Or the league would greet the player with a step to claim.
    game.Hub().Save();
    game.Restart();
    EXPECT_EQ(EmptySlots(), 2);
    ChestRow().Chests.at(0)->TimerDuration = 26 * 3600 + 7 * 60;
    game.Step();
    EXPECT_EQ(game.TextOf("Chest 1/Timer"), "26h:07m");

    game.WaitAndTap("Chest 1");
    // 26h07m less 24h and 90 seconds leaves 2h05m30s, which the timer cuts down to 02h:05m.
    game.MoveClock(24h + 90s);
    game.Restart();
    EXPECT_EQ(game.TextOf("Chest 1/Timer"), "02h:05m");
    // About 30 seconds remain now. The timer shows one minute instead of 00h:00m for a chest that
    // is still closed.
    game.MoveClock(2h + 5min);
    EXPECT_EQ(game.TextOf("Chest 1/Timer"), "00h:01m");
    // Setting the clock field directly takes the time past the end without playing a frame, so the
    // restart has to find the chest finished by itself.
    game.clock.now += 1min;
    game.Restart();

    const int money = game.Record().money;
    game.WaitAndTap("Chest 1");
    game.Wait(2.2f);
    // The reward is already in the saved record while the window is still open; Collect only plays
    // the animation.
    EXPECT_EQ(game.Saved().money, money + std::stoi(game.TextOf("Reward 1/Amount")));
    game.Tap("Collect");
    EXPECT_EQ(game.Shown("Flying money").GetInChildren<UiParticles>()->attractor, ChestRow().MoneyTarget);
    // The two waits bracket the moment when the card leaves the row, between 2.8 and 3 seconds
    // after Collect.
    game.Wait(2.8f);
    EXPECT_EQ(EmptySlots(), 2);
    game.Wait(0.2f);
    EXPECT_EQ(EmptySlots(), 3);
    EXPECT_FALSE(game.Shows("Chest 1"));
}

TEST(Chests, AClockPutBackAfterTheStartWaitsNoLongerThanTheTimer) {
    Game game = Game::InMeta(WithChests(1));
    ChestRow().Chests.at(0)->TimerDuration = 3 * 3600;
    game.MoveClock(240h);
    game.WaitAndTap("Chest 1");
    // The end was set 240 hours ahead, so an uncorrected timer would now show 243 hours. The wait
    // is cut to the chest's own three hours instead.
    game.MoveClock(-240h);
    EXPECT_EQ(game.TextOf("Chest 1/Timer"), "03h:00m");

    game.MoveClock(1h);
    game.Restart();
    EXPECT_EQ(game.TextOf("Chest 1/Timer"), "01h:59m") << "kept, and not moved again by the restart";
    // One hour passed before the restart and two after it, which makes up the three. A wait cut
    // again by the restart would still be running here.
    game.MoveClock(2h);
    game.Step();
    EXPECT_EQ(States(), std::vector{State::Ready});
}

TEST(Chests, PayOnceEvenIfTheGameIsClosedBeforeCollecting) {
    Game game = Game::InMeta(WithChests(3));
    WaitOutChest(game, "Chest 2");
    game.Tap("Chest 3");
    // Kept to compare later: opening chest 2 moves chest 3 from index 2 to index 1, and its end
    // must move with it.
    const UtcTime end = ChestRow().Chests[2]->EndTime;
    game.Tap("Chest 2");
    // Read after the tap, so it already includes the reward. Equal money after the restart means
    // that the reward was neither lost nor paid twice.
    const int money = game.Record().money;
    // Losing the focus stands for the player leaving the game with the reward window still open.
    game.SetFocus(false);

    game.Restart();

    EXPECT_EQ(game.Record().money, money);
    ASSERT_EQ(States(), (std::vector{State::Waiting, State::Running}));
    EXPECT_EQ(ChestRow().Chests[1]->EndTime, end);
}

TEST(Chests, TakeOnlyThemselvesAwayHoweverOftenTheyArePressed) {
    Game game = Game::InMeta(WithChests(3));
    WaitOutChest(game, "Chest 1");
    game.Tap("Chest 2");
    game.Tap("Chest 1");
    game.WaitAndTap("Collect");
    // A second press of Collect, raised on the button's event without going through Tap. It must
    // not take another chest out of the row.
    Find<OpenChestWindow>()->collect1->onClick.Raise();

    // The next one is bought while the first card is still in the row.
    game.Wait(0.4f);
    game.Tap("Chest 3");
    game.Wait(0.4f);
    game.Tap("Open now");
    // Taken after the purchase, so it contains both the price and the reward. The extra press on
    // the next line may change neither.
    const SavingsForSDKs paid = game.Saved();
    Find<BuyOpenChestWindow>()->_button->onClick.Raise();
    game.WaitAndTap("Collect");
    game.Wait(3);

    EXPECT_EQ(game.Record().money, paid.money);
    EXPECT_EQ(game.Record().diamonds, paid.diamonds);
    EXPECT_EQ(game.Saved().rarityChests.size(), 1u);
    // Chest 1 was collected and chest 3 bought, so the one left must be chest 2, which was started
    // at the beginning and still runs.
    EXPECT_EQ(States(), std::vector{State::Running});
    EXPECT_EQ(EmptySlots(), 2);
}

TEST(Chests, AreSkippedForTheirShareOfThePrice) {
    Game game = Game::InMeta(WithChests(2));
    ChestView& row = EmptyChests();
    row.MoneyMin = 100;
    row.MoneyMax = 500;
    row.GuaranteedMoneyRewardEvery = 1;  // Shows its least amount, which every chest holds.
    row.BlueprintsMin = 2;
    row.BlueprintsMax = 9;
    game.WaitAndTap("Chest 1");
    const size_t notifications = PendingNotifications();
    // The player is told when its timer runs out.
    const auto due = World::Current().Local<LocalNotifications>().Schedule().back().notification.fireTime;
    EXPECT_LT(std::chrono::abs(due - ChestRow().Chests[0]->EndTime), std::chrono::seconds(1));

    game.Tap("Chest 2");  // Refused, because the first one runs.
    game.Wait(0.4f);
    EXPECT_EQ(game.TextOf("Money range"), "100-500");
    // Blueprints aren't guaranteed here, so the range starts at 0 although the least amount is 2.
    // Money is guaranteed by every opening and shows its real minimum.
    EXPECT_EQ(game.TextOf("Blueprints range"), "0-9");
    EXPECT_EQ(game.TextOf("Parts range"), "0-1");
    row.GuaranteedMoneyRewardEvery = 0;
    const int price = Find<BuyOpenChestWindow>()->_requariedDiamonds;
    // One diamond short: the tap must open nothing and leave the states as they were. The exact
    // price is tried next.
    game.Record().diamonds = price - 1;
    game.Tap("Open now");
    EXPECT_TRUE(game.ShowsText("Not enough diamonds"));
    EXPECT_EQ(States(), (std::vector{State::Running, State::Waiting}));

    game.Record().diamonds = price;  // Exactly enough.
    game.Tap("Open now");
    EXPECT_EQ(game.Saved().diamonds, 0);
    EXPECT_EQ(game.TextOf("Diamonds"), "0");
    // Chest 2 was bought without having been started, so it had no notification to cancel. The one
    // for chest 1 must survive.
    EXPECT_EQ(PendingNotifications(), notifications);
    game.WaitAndTap("Collect");
    game.Record().diamonds = price;

    // Moves the clock so that half the base duration and three seconds remain. The spare seconds
    // cover the two short waits below, so that the price is read just above the half.
    game.MoveClock(ChestRow().Chests[0]->TimeLeft() -
                   std::chrono::seconds(static_cast<int>(ChestRow().baseDuration / 2) + 3));
    game.Wait(0.4f);
    game.Tap("Chest 1");
    game.Wait(0.4f);
    // The price falls with the time left: half the base duration costs half the full price, in
    // whole diamonds.
    EXPECT_EQ(game.TextOf("Open now/Value"), std::to_string(price / 2));
    game.Tap("Open now");
    EXPECT_EQ(game.Saved().diamonds, price - price / 2);
    // This chest was running, so buying it open also cancels the notification of its end.
    EXPECT_EQ(PendingNotifications(), notifications - 1);
}

TEST(Chests, GrantEveryKindThatTheyShow) {
    Game game = Game::InMeta(WithChests(1));
    WaitOutChest(game, "Chest 1");
    FillChests(game);
    const SavingsForSDKs before = game.Saved();
    const std::string car = game.Hub().GetNextCarForOpen()->id;

    game.Tap("Chest 1");

    const SavingsForSDKs after = game.Saved();
    // Slots fill in a fixed order here: money, diamonds, blueprints, tickets. The amounts are read
    // from the labels, so the test holds for whatever was rolled.
    const auto shown = [](int slot) { return std::stoi(Find<OpenChestWindow>()->lootAmounts[slot]->text); };
    EXPECT_EQ(after.money, before.money + shown(0));
    EXPECT_EQ(after.diamonds, before.diamonds + shown(1));
    EXPECT_EQ(after.FindCar(car)->amountOfTemplates, shown(2));
    EXPECT_EQ(after.bigFootsModTickets, 1 + shown(3));
    EXPECT_EQ(Find<OpenChestWindow>()->lootImages[3]->sprite.name, "ticket_big_wheels");
    const auto unlocks = game.Events("skin_unlock");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_NE(unlocks[0].parameters.find("LOOTBOX"), std::string::npos);

    // Each burst has a size of its own, and flies to its own counter.
    const std::array amounts{shown(1), shown(2), shown(3)};
    game.WaitAndTap("Collect");
    const auto burst = [&](const char* name) -> const UiParticles& {
        return *game.Shown(name).GetInChildren<UiParticles>();
    };
    EXPECT_EQ(burst("Flying diamonds").rateOverLifetime, 2 * amounts[0]);
    EXPECT_EQ(burst("Flying diamonds").attractor, ChestRow().DiamondsTarget);
    EXPECT_EQ(burst("Flying blueprints").rateOverLifetime, 2 * amounts[1]);
    EXPECT_EQ(burst("Flying blueprints").attractor, ChestRow().BlueprintsTarget);
    const UiParticles& tickets = burst("Flying tickets");
    // Tickets follow a rule of their own, one particle more than the amount: 3 tickets give a rate
    // of 4, where 3 diamonds would give 6.
    EXPECT_EQ(tickets.rateOverLifetime, amounts[2] + 1);
    EXPECT_EQ(tickets.startSize, 150);
    EXPECT_EQ(tickets.sprite.name, "ticket_big_wheels");
    EXPECT_EQ(tickets.attractor, ChestRow().TicketsTarget);
}

TEST(Chests, GiveTheOnlyUnlockedModeItsTicketsAtOnceButLetNoneFly) {
    Game game = Game::InMeta(WithChests(1));
    WaitOutChest(game, "Chest 1");
    ChestView& row = EmptyChests();
    row.TicketRewardChance = 100;
    row.TicketsMin = row.TicketsMax = 3;
    // A counter of 0 means an unlocked mode without tickets, while -1 marks a locked one, as the
    // ticket slice cases below show.
    game.Record().modTicketsWithThePolice = 0;

    game.Tap("Chest 1");

    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 3);
    EXPECT_EQ(Find<OpenChestWindow>()->lootImages[0]->sprite.name, "ticket_police");
    const std::vector<TicketUI*> labels = FindAll<TicketUI>();
    const auto label = std::ranges::find(labels, GameModes::kPolice, &TicketUI::_modeName);
    ASSERT_NE(label, labels.end());
    EXPECT_EQ((*label)->_text->text, "3") << "the counters redraw";
    game.WaitAndTap("Collect");
    EXPECT_EQ(game.Shown("Flying tickets").GetInChildren<UiParticles>(), nullptr);
}

TEST(Chests, KeepAGuaranteedKindsCounterAndResetThatOfAChanceWin) {
    // The counters start at 3 and the opening makes them 4. Money isn't won and stays at 4.
    // Diamonds are won by chance and go back to 0. Blueprints are guaranteed because 4 is a
    // multiple of their period, and keep the 4 so that the next guarantee comes at 8.
    Game game = Game::InMeta(WithChests(1));
    WaitOutChest(game, "Chest 1");
    ChestView& row = EmptyChests();
    row.DiamondRewardChance = 100;
    row.GuaranteedBlueprintsRewardEvery = 4;
    row.GuaranteedTicketsRewardEvery = row.GuaranteedCarPartsRewardEvery = 1;  // With nothing to give.
    SavingsForSDKs& record = game.Record();
    for (const auto& part : record.carPartsData) part->openingProcent = kOwnedProcent;
    record.moneyChestRewardCounter = record.diamondsChestRewardCounter = record.blueprintsChestRewardCounter =
        3;

    game.Tap("Chest 1");

    EXPECT_EQ(game.Saved().moneyChestRewardCounter, 4);
    EXPECT_EQ(game.Saved().diamondsChestRewardCounter, 0);
    EXPECT_EQ(game.Saved().blueprintsChestRewardCounter, 4);
    const OpenChestWindow& window = *Find<OpenChestWindow>();
    // Diamonds and blueprints fill two slots. Tickets and car parts are guaranteed too, but with
    // no mode or part to give they take no slot.
    EXPECT_EQ(std::ranges::count_if(window.itemRewards, [](SceneObject* slot) { return slot->IsActive(); }),
              2);
    EXPECT_TRUE(window.blueprintImages[1]->Object().IsActive());
}

TEST(Chests, GrantAKindOnlyOnceBySingleDraws) {
    Game game = Game::InMeta(WithChests(1));
    ChestView& row = EmptyChests();
    row.BlueprintRewardChance = row.DiamondRewardChance = 100;
    row.BlueprintsMin = row.BlueprintsMax = 7;
    ChestUI& card = *Find<ChestUI>();
    // The window is created by hand, so GetReward can be called one draw at a time without opening
    // the chest.
    auto& window = Instantiate(card.openWindowPrefab, row._windowsParent).Require<OpenChestWindow>();

    card.GetReward(window, 0);
    card.GetReward(window, 1);

    // A second grant of blueprints would make this 14, since the range is fixed at 7.
    EXPECT_EQ(game.Hub().GetNextCarForOpen()->amountOfTemplates, 7);
    EXPECT_FALSE(window.itemRewards[1]->IsActive());
}

TEST(Chests, ShareTicketsBySlicesThatKeepTheirPlace) {
    Game game = Game::InMeta(WithChests(1));
    ChestView& row = EmptyChests();
    row.TicketsMin = row.TicketsMax = 1;
    SavingsForSDKs& record = game.Record();
    record.bigFootsModTickets = record.modWithBladesOnTheWayTickets = 0;
    ChestUI& card = *Find<ChestUI>();
    auto& window = Instantiate(card.openWindowPrefab, row._windowsParent).Require<OpenChestWindow>();

    // One ticket per draw makes the sum equal to the number of draws, so a draw that gave nothing
    // would show up as a total below 40.
    for (int draw = 0; draw < 40; ++draw) card.TicketReward(window, 0);

    EXPECT_EQ(record.bigFootsModTickets + record.modWithBladesOnTheWayTickets, 40);
    EXPECT_GT(record.bigFootsModTickets, 0);
    EXPECT_GT(record.modWithBladesOnTheWayTickets, 0)
        << "the slice of the locked nitro mode goes to challenges";
}

TEST(Chests, StoreUtcTicksWhateverTheZone) {
    Game game = Game::InMeta(WithChests(1));
    game.clock.zone = [](UtcTime) { return 3h; };
    game.clock.now = std::chrono::sys_days(std::chrono::March / 11 / 2025);
    ChestRow().Chests[0]->TimerDuration = 7200;
    // Called directly, with no frame between setting the clock and starting the chest, so that the
    // stored end can be compared exactly. It is 02:00 UTC, midnight plus 7200 seconds, without the
    // three hours of the zone.
    Find<ChestUI>()->OnClick();
    EXPECT_EQ(Provided<Preferences>().GetString("ChestData"),
              R"({"chests":[{"state":1,"endTime":638772552000000000,"duration":7200,"rarity":0}]})");

    game.clock.zone = [](UtcTime) { return 4h; };  // Daylight saving begins.
    game.Restart();
    // The zone moved by an hour and the wait didn't. An end stored in local time would be off by
    // that hour.
    EXPECT_EQ(game.TextOf("Chest 1/Timer"), "01h:59m");
}

TEST(Chests, AreCountedByTheRecordAndSurviveBadTimers) {
    Game game = Game::InMeta(WithChests(2));
    const std::string ready = R"({"state":2,"endTime":0,"duration":60,"rarity":2})";
    const auto list = [](const std::string& entries) { return R"({"chests":[)" + entries + "]}"; };
    // Three timers for two chests: the surplus one is dropped, and saving writes back two.
    RestartWithTimers(game, list(ready + "," + ready + "," + ready));
    EXPECT_EQ(States(), (std::vector{State::Ready, State::Ready}));
    ChestRow().SaveChests();
    EXPECT_EQ(Provided<Preferences>().GetString("ChestData"), list(ready + "," + ready))
        << "the stored kind wins";
    RestartWithTimers(game, list(ready));
    // One timer for two chests: the chest without a timer starts as Waiting.
    EXPECT_EQ(States(), (std::vector{State::Ready, State::Waiting}));
    game.WaitAndTap("Chest 1");  // The record calls it simple, and the timers epic.
    EXPECT_EQ(game.Saved().rarityChests.size(), 1u);

    game.ExpectError("ChestData");
    int errors = 0;
    // Broken JSON, an unknown state, a zero duration, an unknown rarity and a negative end. Each
    // is logged once and leaves the remaining chest Waiting instead of losing it.
    for (const std::string& bad :
         {std::string("{"), list(R"({"state":3,"duration":60})"), list(R"({"state":2,"duration":0})"),
          list(R"({"state":2,"duration":60,"rarity":4})"),
          list(R"({"state":1,"duration":60,"endTime":-1})")}) {
        Provided<Preferences>().SetString("ChestData", bad);
        ChestRow().LoadChests();
        EXPECT_EQ(States(), std::vector{State::Waiting}) << bad;
        EXPECT_EQ(game.CountLogged("Ignoring the preference"), ++errors) << bad;
    }
}

TEST(ChestRules, AKindIsGuaranteedByItsPeriodOrWonByARollBelowItsChance) {
    // A fixed seed makes the rolls the same in every run, so the bounds below can't fail by chance
    // on one run and pass on the next.
    Dice dice(7);
    // Period and openings counted: whether the kind is guaranteed, whatever its chance.
    for (const auto& [period, openings, guaranteed] :
         {std::tuple(0, 0, false), {0, 5, false}, {1, 7, true}, {4, 3, false}, {4, 8, true}}) {
        // Guaranteed means that the openings are a multiple of the period: 8 is for a period of 4,
        // and 3 isn't. The chance of 0 keeps a lucky roll out of it.
        EXPECT_EQ(DrawKind(0, period, openings, dice) == KindDraw::Guaranteed, guaranteed)
            << period << openings;
    }
    // Chance in percent: how many of 10,000 rolls win the kind.
    for (const auto& [chance, least, most] : {std::tuple(0.0f, 0, 0),
                                              {1.0f, 50, 150},
                                              {30.0f, 2800, 3200},
                                              {99.0f, 9850, 9950},
                                              {100.0f, 10000, 10000}}) {
        int won = 0;
        // Period 0 rules out a guarantee. At 30 percent about 3,000 wins are expected; 0 and 100
        // percent must be exact, with no stray roll either way.
        for (int roll = 0; roll < 10'000; ++roll) won += DrawKind(chance, 0, 1, dice) == KindDraw::ByChance;
        EXPECT_GE(won, least) << chance;
        EXPECT_LE(won, most) << chance;
    }
}

TEST(ChestRules, AmountsReachBothEndsOfTheirRange) {
    Dice dice(3);
    std::set<int> amounts;
    // 200 rolls over three values make a missing end practically certain to be a mistake in the
    // range, not bad luck.
    for (int roll = 0; roll < 200; ++roll) amounts.insert(RollAmount(3, 5, dice));
    EXPECT_EQ(amounts, (std::set{3, 4, 5}));
    EXPECT_EQ(RollAmount(7, 7, dice), 7);
}

TEST(ChestRules, TicketSlicesAreFixedByPosition) {
    // Big wheels, nitro, challenges, descent, police: the counters, then the lots that each wins.
    const std::pair<TicketCounts, TicketCounts> cases[] = {
        {{-1, -1, -1, -1, -1}, {0, 0, 0, 0, 0}}, {{-1, -1, -1, -1, 0}, {0, 0, 0, 0, 25}},
        {{-1, -1, 2, -1, 0}, {0, 0, 50, 0, 0}},  {{-1, 1, 2, -1, 0}, {0, 50, 25, 0, 0}},
        {{3, 1, 2, -1, 0}, {25, 25, 25, 0, 25}},
    };
    // Wins total 25 for each unlocked kind, and a locked kind's slice passes to the next unlocked
    // one. In the fourth case nitro takes the slice of big wheels and its own, 50 lots, and
    // challenges takes 25. Police, though unlocked, gets nothing there, because its slice lies
    // further back.
    for (const auto& [tickets, expected] : cases) {
        TicketCounts wins{};
        // At least one lot is tried, so the case with every kind locked also checks that there is
        // no winner.
        for (int lot = 0; lot < std::max(CountTicketLots(tickets, 4), 1); ++lot) {
            if (const auto winner = TicketWinner(tickets, 4, lot)) ++wins[*winner];
        }
        EXPECT_EQ(wins, expected);
    }
}

TEST(ChestRules, EditingAChanceRescalesTheUnlockedOthers) {
    ChestView view;
    const auto chances = [&] {
        return std::array{view.MoneyRewardChance, view.BlueprintRewardChance, view.DiamondRewardChance,
                          view.TicketRewardChance, view.CarPartRewardChance};
    };
    // The edited chance keeps its value and the other four share the remaining 40. The steps build
    // on each other, since a call starts from the values that the previous one left.
    view.MoneyRewardChance = 60;
    view.ValidateChances();
    EXPECT_EQ(chances(), (std::array<float, 5>{60, 10, 10, 10, 10}));

    view._lockCarPartChance = true;
    // The locked 10 and the edited 50 leave 40 for three chances that add up to 80, so each is
    // halved: 60 to 30 and 10 to 5.
    view.TicketRewardChance = 50;
    view.ValidateChances();
    EXPECT_EQ(chances(), (std::array<float, 5>{30, 5, 5, 50, 10}));

    // 95 and the locked 10 already exceed 100, so money and blueprints keep their values, and the
    // negative ticket chance is raised to 0.
    view.DiamondRewardChance = 95;  // Leaves no share.
    view.TicketRewardChance = -5;
    view.ValidateChances();
    EXPECT_EQ(chances(), (std::array<float, 5>{30, 5, 95, 0, 10}));
}

}  // namespace
}  // namespace skidline::test
