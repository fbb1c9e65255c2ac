/*
 * Plays the league screen through the game driver and checks both the player's record and what is
 * drawn. A typical test starts in the meta scene with a chosen number of cups and a list of steps
 * already claimed, opens a step's claim window, and takes the prize plainly or doubled by an ad.
 * Expected prizes are read from LeagueTable, so its amounts may change freely, but thresholds such
 * as 20, 50, 80 and 1250 are written out here and must stay in the table. The layout tests near
 * the end work in screen coordinates, over several window sizes and both orientations.
 */
#include "driver/league.h"

#include <gtest/gtest.h>

#include "core/config/config_loader.h"
#include "core/config/cups_config.h"
#include "core/game_modes.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_rect.h"
#include "rewards/league/league_ads_request_window.h"
#include "rewards/league/league_bar_parts.h"
#include "rewards/league/league_open_button.h"
#include "rewards/league/league_reward_button.h"
#include "rewards/league/league_steps.h"
#include "rewards/league/league_view.h"
#include "rewards/reward_particles_controller.h"
#include "services/ads/ads_controller.h"

namespace skidline::test {
namespace {

// The number must be a step's exact threshold: the search result is dereferenced as it is, with no
// fallback for a count that lies between two steps.
const CupReward& StepAt(int cups) {
    const auto& steps = LeagueTable().cups;
    return *std::ranges::find(steps, cups, &CupReward::cups);
}

// Looks the button up afresh on each call, since a reload of the scene replaces it. It has to
// exist by then, as the result is not checked.
LeagueOpenButton& MenuButton() {
    return *Find<LeagueOpenButton>();
}

// Works from either state: the screen opens by itself when a step is due, and a claim shuts it
// again, so it is tapped open only if it is not showing.
void OpenStep(Game& game, int cups) {
    if (!game.Shows("League screen")) game.TapAndSettle("League");
    game.TapAndSettle("Step " + std::to_string(cups));
}

// The doubled claim needs a loaded ad, so tests come here before they tap Collect x2.
void WaitForAd(Game& game) {
    game.WaitUntil([] { return AdsController::Instance->CanShowRewarded("clame2XLeague"); });
}

// With 65 cups the steps at 20 and 50 are due. The first is taken plainly and the second by an ad,
// then the scene is loaded again to see that both claims were kept.
TEST(League, StepsAreClaimedPlainAndDoubledAndStayClaimed) {
    for (const bool portrait : {false, true}) {
        Game game = Game::InMeta(WithCups(65, {}, {.portrait = portrait}));
        const int money = game.Record().money, diamonds = game.Record().diamonds;
        game.Wait(0.5f);
        // Nothing has been tapped yet: the due steps alone have opened the screen.
        ASSERT_TRUE(game.Shows("League screen"));
        EXPECT_FALSE(game.CanTap("Step 80"));

        EXPECT_TRUE(game.Shows("Step 50/Items/blueprint")) << "on the car's picture";
        // The list scrolls sideways in landscape and up and down in portrait, never both.
        EXPECT_EQ(MenuButton()._view->_scrollRect->horizontal, !portrait);
        EXPECT_EQ(MenuButton()._view->_scrollRect->vertical, portrait);
        const LeagueRewardButton& card = game.Shown("Step 50").Require<LeagueRewardButton>();
        // The background is fitted around the items with 20 units to spare in each direction.
        EXPECT_EQ(card._backgroundImage->Object().Require<UiRect>().Size(),
                  card._itemsParent->Require<UiRect>().Size() + Vec2(20));
        OpenStep(game, 20);
        game.TapAndSettle("League claim/Collect");
        EXPECT_EQ(game.Saved().money, money + StepAt(20).coft_currency);
        // A claim shuts the screen, but the badge stays because the step at 50 is still due.
        EXPECT_FALSE(game.Shows("League screen"));
        EXPECT_TRUE(game.Shows("League/Badge"));

        WaitForAd(game);
        OpenStep(game, 50);
        game.Tap("League claim/Collect x2");
        game.WatchAd();
        game.Wait(0.5f);
        const CupReward& step = StepAt(50);
        EXPECT_EQ(game.Saved().diamonds, diamonds + 2 * step.hard_currency);
        // The table holds this amount as text, hence the conversion. The car starts with no
        // blueprints, so its total is the doubled prize alone.
        EXPECT_EQ(game.Saved().FindCar(step.blueprints_for_car)->amountOfTemplates,
                  2 * std::stoi(step.amount_of_blueprints));
        EXPECT_FALSE(game.Shows("League/Badge"));
        // 65 cups lie halfway between the steps at 50 and 80: (65 - 50) / (80 - 50) = 0.5.
        EXPECT_FLOAT_EQ(MenuButton()._progressImage->fillAmount, 0.5f);

        ReturnAfter(game, 0);
        EXPECT_EQ(game.Record().claimedCapRewards, (std::vector{20, 50}));
        // With nothing left to claim the screen stays shut after the reload and has to be tapped
        // open.
        EXPECT_FALSE(game.Shows("League screen"));
        game.TapAndSettle("League");
        EXPECT_TRUE(game.Shows("Step 50/Claimed"));
        game.Press(Key::Escape);
        game.Wait(0.5f);
        EXPECT_FALSE(game.Shows("League screen"));
    }
}

// The record gains twice the money, diamonds and blueprints. The bursts differ: the one for
// diamonds is expected at the doubled amount, the one for blueprints at the single amount.
TEST(League, AnAdDoublesEveryPrizeOfAStepButNotItsBursts) {
    Game game = Game::InMeta(WithCups(1250, {}, {.edit = [](SavingsForSDKs& record) {
                                          // Claiming a mode's step leaves 2 tickets, as the test
                                          // of the step at 80 checks, so these counts agree with
                                          // the steps marked as claimed below.
                                          for (const TicketedMode& mode : kTicketedModes)
                                              record.*mode.tickets = 2;
                                          for (const CupReward& step : LeagueTable().cups) {
                                              // The comparison is strict, which leaves the step at
                                              // 1250 as the only one due.
                                              if (step.cups < 1250)
                                                  record.claimedCapRewards.push_back(step.cups);
                                          }
                                      }}));
    const CupReward& step = StepAt(1250);
    // Held by value, so the payout cannot change the amounts it is compared with.
    const SavingsForSDKs before = game.Saved();
    WaitForAd(game);
    OpenStep(game, 1250);
    game.Tap("League claim/Collect x2");
    game.WatchAd();
    game.Wait(0.5f);

    const SavingsForSDKs after = game.Saved();
    const int blueprints = std::stoi(step.amount_of_blueprints);
    EXPECT_EQ(after.money, before.money + 2 * step.coft_currency);
    EXPECT_EQ(after.diamonds, before.diamonds + 2 * step.hard_currency);
    EXPECT_EQ(after.FindCar(step.blueprints_for_car)->amountOfTemplates, 2 * blueprints);
    const LeagueView& view = *MenuButton()._view;
    // Reads the size of a burst from its emitter's rate. The -1 keeps a burst that never started
    // from passing for one of size zero.
    const auto burst = [](const RewardParticlesController& particles) {
        const UiParticles* emitter = particles.Object().GetInChildren<UiParticles>();
        return emitter ? emitter->rateOverLifetime : -1;
    };
    EXPECT_EQ(burst(*view._diamondsParticles), 2 * step.hard_currency);
    EXPECT_EQ(burst(*view._blueprintsParticles), blueprints);
}

// Closing the ad early must pay nothing and shut the claim window, yet leave the step open to
// another try.
TEST(League, AnAdClosedEarlyLeavesTheStepClaimable) {
    Game game = Game::InMeta(WithCups(20));
    const int money = game.Record().money;
    WaitForAd(game);
    OpenStep(game, 20);
    game.Tap("League claim/Collect x2");
    game.CloseAd();
    game.Wait(0.5f);

    EXPECT_EQ(game.Record().money, money);
    EXPECT_FALSE(game.Shows("League claim"));
    EXPECT_TRUE(game.CanTap("Step 20"));
}

// Sends one step through two windows, a repeated tap, a late ad and a further click. Together they
// may pay the plain amount once and list the step once.
TEST(League, AStepPaysOnceWhateverReachesIt) {
    Game game = Game::InMeta(WithCups(20));
    const int money = game.Record().money;
    WaitForAd(game);
    LeagueView& view = *Find<LeagueView>();
    // Calling the handler directly opens two windows for the same step. The argument is the step's
    // position in the table, 0 for the one at 20 cups.
    view.OnClick(0);
    view.OnClick(0);
    const auto windows = FindAll<LeagueAdsRequestWindow>();
    ASSERT_EQ(windows.size(), 2u);

    // This only starts the ad. The other window then pays plainly, so when the ad ends its payout
    // finds the step already claimed.
    windows[0]->CollectX2();
    windows[1]->Collect();
    windows[1]->Collect();
    game.WatchAd();
    view.OnClick(0);

    EXPECT_EQ(game.Saved().money, money + StepAt(20).coft_currency);
    EXPECT_EQ(game.Saved().claimedCapRewards, std::vector{20});
    // Still two, so the last click on the claimed step opened no third window.
    EXPECT_EQ(FindAll<LeagueAdsRequestWindow>().size(), 2u);
}

TEST(League, APayoutAfterTheSceneHasGoneIsDropped) {
    Game game = Game::InMeta(WithCups(20));
    OpenStep(game, 20);
    // The callback is copied out first because the window goes away with its scene. Calling it
    // after the reload stands for an ad that ends too late, and it must claim nothing.
    const auto payout = Find<LeagueAdsRequestWindow>()->_collectX2;
    ReturnAfter(game, 0);
    payout();
    EXPECT_TRUE(game.Record().claimedCapRewards.empty());
}

TEST(League, BlueprintsForAnOwnedCarBecomeDiamonds) {
    Game game = Game::InMeta(WithCups(160, {20}, {.edit = [](SavingsForSDKs& record) {
                                          // Ownership is what turns the blueprints of this car
                                          // into the table's defaultCrystalAmount of diamonds.
                                          record.FindCar(StepAt(50).blueprints_for_car)->openingProcent =
                                              kOwnedProcent;
                                          record.modTicketsWithThePolice = 2;
                                      }}));
    const int diamonds = game.Record().diamonds, instead = LeagueTable().defaultCrystalAmount;
    OpenStep(game, 50);
    EXPECT_EQ(game.TextOf("League claim/Prize 2"), std::to_string(instead));
    const LeagueAdsRequestWindow& window = *Find<LeagueAdsRequestWindow>();
    // Both slots show the diamond picture, one for the step's own diamonds and one for those paid
    // instead of blueprints.
    for (const int slot : {0, 1})
        EXPECT_EQ(window.lootImages[slot]->sprite.name, MenuButton()._view->_diamond.name);
    EXPECT_FALSE(game.Shows("League claim/Prize 2/blueprint"));
    game.Tap("League claim/Collect");

    EXPECT_EQ(game.Saved().diamonds, diamonds + StepAt(50).hard_currency + instead);
    EXPECT_EQ(game.Saved().FindCar(StepAt(50).blueprints_for_car)->amountOfTemplates, 0);

    WaitForAd(game);
    MenuButton()._view->OnClick(4);  // At 160 cups: the same car's blueprints, and nothing else.
    game.Wait(0.5f);
    game.Tap("League claim/Collect x2");
    game.WatchAd();
    // The plain claim paid the replacement once and the doubled claim twice, which makes three.
    EXPECT_EQ(game.Saved().diamonds, diamonds + StepAt(50).hard_currency + 3 * instead);
}

TEST(League, AModeStepUnlocksItsModeEvenWithTheScreenShutAndNeverRefillsIt) {
    Game game = Game::InMeta(WithCups(80, {20, 50}));
    game.Wait(0.5f);
    const auto numbers = MenuButton()._view->Object().GetAllInChildren<LeagueNumber>(Include::Inactive);
    ASSERT_FALSE(numbers.empty());
    for (const LeagueNumber* number : numbers) {
        // A step counts as reached at exactly its own threshold, so the number 80 has the reached
        // colour too.
        const bool reached = std::stoi(number->text->text) <= 80;
        EXPECT_EQ(number->_mainImage->color != number->_notAchievedMain, reached) << number->text->text;
    }
    LeagueView& view = *MenuButton()._view;
    // The claim has to work while the view is inactive, without relying on anything that runs only
    // on an open screen.
    view.Object().SetActive(false);

    // Position 2 is the step at 80. It is claimed by the click itself, with no window to confirm.
    view.OnClick(2);
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 2);
    EXPECT_FALSE(view.HasRewards());

    // Stands for a ticket that was used. A second click must neither bring the count back to 2 nor
    // list 80 twice.
    game.Record().modTicketsWithThePolice = 1;
    view.OnClick(2);
    EXPECT_EQ(game.Saved().modTicketsWithThePolice, 1);
    EXPECT_EQ(game.Saved().claimedCapRewards, (std::vector{20, 50, 80}));
}

TEST(League, TheBarReachesPastTheLastStepAndItsFillStopsAtItsEnd) {
    for (const int cups : {160, 5000}) {
        Game game = Game::InMeta(WithCups(cups, {}, {.edit = [](SavingsForSDKs& record) {
                                              // Claims the whole table, steps beyond the cup count
                                              // included, so that no reward is due in either case.
                                              for (const CupReward& step : LeagueTable().cups)
                                                  record.claimedCapRewards.push_back(step.cups);
                                          }}));
        const float perCup = MenuButton()._view->_spaceMultiplier;
        // The bar runs 30 cups past the last threshold, at _spaceMultiplier units for each cup.
        const float length = perCup * static_cast<float>(LeagueTable().cups.back().cups + 30);
        const auto bars = MenuButton()._view->Object().GetAllInChildren<ProgressBarEntity>(Include::Inactive);
        ASSERT_EQ(bars.size(), 1u);
        const SceneObject& bar = bars[0]->Object();
        EXPECT_FLOAT_EQ(bar.Child(0).Require<UiRect>().Size().x, length);
        // Child 1 is the fill. It grows with the cups, 160 * perCup in the first case, until the
        // bar's own length holds it back.
        EXPECT_FLOAT_EQ(bar.Child(1).Require<UiRect>().Size().x, std::min(perCup * cups, length)) << cups;
    }
}

// Checks the button as soon as it exists, with no further frame, so its pin, fill and count must
// be set while it starts up and not by a later update.
TEST(League, TheMenuButtonIsRightInTheFirstFrame) {
    Game game(WithCups(30, {}, {.edit = [](SavingsForSDKs& record) { record.raceCount = 5; }}));
    game.Press(Key::Return);
    game.WaitUntil([] { return Find<LeagueOpenButton>() != nullptr; });

    EXPECT_TRUE(MenuButton()._availableRewardPin->IsActive());
    // The fill stands full while the step at 20 is due. By cups alone, 30 would be a third of the
    // way from 20 to 50.
    EXPECT_EQ(MenuButton()._progressImage->fillAmount, 1);
    EXPECT_EQ(MenuButton()._cupsCount->text, "30");
}

// Between steps the fill is the share covered: (100 - 50) / (150 - 50) = 0.5, and reaching a
// middle step starts again from 0. Below the first of several steps the expected value equals cups
// over the second threshold, 30 / 150 = 0.2, while a lone step gives 25 / 50 = 0.5. The last step
// and an empty table both count as full.
TEST(League, ProgressRunsFromStepToStep) {
    const auto stepsAt = [](const std::vector<int>& thresholds) {
        std::vector<CupReward> steps;
        for (const int cups : thresholds) steps.emplace_back().cups = cups;
        return steps;
    };
    const struct {
        std::vector<int> steps;
        int cups;
        float fill;
    } cases[] = {
        {{50, 150, 300}, 100, 0.5f},
        {{50, 150, 300}, 150, 0},
        {{50, 150, 300}, 300, 1},
        {{50, 150, 300}, 30, 0.2f},
        {{50}, 25, 0.5f},
        {{50}, 50, 1},
        {{}, 10, 1},
    };
    for (const auto& [steps, cups, fill] : cases)
        EXPECT_FLOAT_EQ(LeagueProgress(cups, stepsAt(steps)), fill) << cups;
}

// The part of the rectangle inside the window equals the whole only if nothing sticks out.
void ExpectOnScreen(const SceneObject& object) {
    const Rect rect = ScreenRectOf(object);
    EXPECT_EQ(rect.Intersection({Vec2(0), Screen::Current().Size()}), rect) << object.Path();
}

TEST(League, OpensAtTheNextCardWithNoCardsOverlappingAtAnyWindowSize) {
    for (const bool portrait : {false, true}) {
        Game game = Game::InMeta({.portrait = portrait, .edit = [](SavingsForSDKs& record) {
                                      record.cupsCount = 1300;
                                      record.modTicketsWithThePolice = record.modWithBladesOnTheWayTickets =
                                          2;
                                      record.nitroModTickets = record.bigFootsModTickets = 2;
                                      for (const CupReward& step : LeagueTable().cups) {
                                          if (step.cups < 1250) record.claimedCapRewards.push_back(step.cups);
                                      }
                                  }});
        for (const Screen size : {Screen{640, 360}, Screen{1024, 768}, Screen{3440, 1440}}) {
            SCOPED_TRACE(size.width);
            // Portrait swaps the sides, so each size is tried lying and standing.
            Screen::Current() = portrait ? Screen{size.height, size.width} : size;
            game.Step(2);
            // The screen opened by itself for the due step, so it is shut and opened again to make
            // it scroll under the new size.
            game.TapAndSettle("League screen/Close");
            game.Tap("League");
            game.Wait(0.6f);

            ExpectOnScreen(game.Shown("Step 1250/Items"));
            ExpectOnScreen(game.Shown("Step 1250/Ready"));
            Rect previous;
            for (const LeagueRewardButton* card : FindAll<LeagueRewardButton>()) {
                const Rect rect = ScreenRectOf(card->_backgroundImage->Object());
                EXPECT_FALSE(rect.IsEmpty());
                // The exchange hands over the previous card's rectangle and stores this one, so
                // each card is compared with the one found just before it. The first meets an
                // empty rectangle and passes.
                EXPECT_TRUE(rect.Intersection(std::exchange(previous, rect)).IsEmpty())
                    << card->Object().name;
            }
        }
    }
}

TEST(League, TheNextCardComesToRestTheSameLayoutDistanceFromTheEdgeAtAnyWindowSize) {
    for (const bool portrait : {false, true}) {
        Game game = Game::InMeta(WithCups(65, {20}, {.portrait = portrait}));
        for (const Screen size : {Screen{640, 360}, Screen{2560, 1440}}) {
            SCOPED_TRACE(size.width);
            Screen::Current() = portrait ? Screen{size.height, size.width} : size;
            game.Step(2);
            game.TapAndSettle("League screen/Close");
            game.Tap("League");
            game.Wait(1);

            const LeagueView& view = *Find<LeagueView>();
            const float scale = view.Object().GetInParent<Canvas>()->ScaleFactor();
            // The card should rest 50 layout units from the edge, so the content's position is (50
            // - x) * scale. With a card at x = 400 and a scale of 2 that is -700 pixels. The
            // card's x serves in portrait too, where the content's y is compared.
            const float along = (50 - game.Shown("Step 50").LocalPosition().x) * scale;
            const Vec3 content = view._progressBarSlotParent->Position();
            EXPECT_NEAR(portrait ? content.y : content.x, along, 0.5f);
        }
    }
}

TEST(League, ScrollsBackToTheCupsMarkerWhenOpenedAgain) {
    Game game = Game::InMeta(WithCups(10));
    game.TapAndSettle("League");
    game.Drag({1200, 150}, {100, 150});
    game.Wait(1);
    // Makes sure the drag really took the marker off the left edge; otherwise the check after
    // reopening would prove nothing.
    ASSERT_LT(game.Shown("Cups marker").Position().x, 0);

    game.TapAndSettle("League screen/Close");
    game.Tap("League");
    game.Wait(1.5f);
    ExpectOnScreen(game.Shown("Cups marker/Plate"));
    EXPECT_EQ(game.TextOf("Cups marker"), "10");
}

}  // namespace
}  // namespace skidline::test
