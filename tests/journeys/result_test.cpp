/*
 * Finishes races at a chosen place and checks the results screen: what it shows, what each answer
 * to an offer pays and when it leaves by itself. The ResultOffer tests run in both orientations
 * with each Answer: they set up a race that ends in one particular offer, answer it through
 * Reply() and compare the saved record. The Result tests cover the place and cups, missing ads,
 * the keys, the sounds and repeated answers. An offer has to be made due before FinishRace, and
 * amounts won are read from the controllers after it.
 */
#include "driver/practice_race.h"
#include "driver/race_endings.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "platform/desktop/stand_ins/local_ad_network.h"
#include "race/result/gameover_controller.h"
#include "race/result/new_game_over_ui.h"
#include "services/ads/ads_controller.h"

namespace skidline::test {
namespace {

// CloseTheAd accepts the offer but leaves its ad early, and must earn no more than Decline.
enum class Answer { Watch, CloseTheAd, Decline };

/// Every way to answer an offer, in both orientations.
class ResultOffer : public testing::TestWithParam<std::tuple<bool, Answer>> {
protected:
    static bool IsPortrait() { return std::get<bool>(GetParam()); }
    static bool Watches() { return std::get<Answer>(GetParam()) == Answer::Watch; }

    // Declining ends at its button, since no ad follows; the other two answers tap the same button
    // and differ in what becomes of the ad.
    static void Reply(Game& game, std::string_view accept, std::string_view decline) {
        if (std::get<Answer>(GetParam()) == Answer::Decline) return game.WaitAndTap(decline);
        game.WaitAndTap(accept);
        Watches() ? game.WatchAd() : game.CloseAd();
    }

    static std::string_view MetaScene() { return IsPortrait() ? "New Meta Vertical" : "New Meta"; }
};

NewGameOverUI& Results() {
    return *Ref(Find<NewGameOverUI>());
}

int RaceMoney() {
    return Find<GameoverController>()->gameoverData.summMoney;
}

// Filters by IsShown, so a cup that is present but hidden does not count as lit.
int LitCups() {
    const auto cups = Results().bonusLevelProgressLayout->GetAllInChildren<View>();
    return static_cast<int>(std::ranges::count_if(cups, &View::IsShown));
}

TEST_P(ResultOffer, OfDoubleMoney) {
    PracticeRace game({.portrait = IsPortrait()});
    DueMoneyOffer(game);
    // Taken before the finish, as the record may change with it.
    const int before = game.Record().money;
    game.FinishRace(5);
    const int won = RaceMoney();
    // Eight seconds on, the shown balance still leaves out the winnings; it moves after the
    // answer.
    game.Wait(8);
    EXPECT_EQ(game.TextOf("Balance"), std::to_string(before));
    EXPECT_EQ(game.TextOf("Double money/Value"), std::to_string(2 * won));
    EXPECT_EQ(Results().extraMoneyCountText->text, std::to_string(2 * won));

    Reply(game, "Double money", "Take money");
    // With 500 before and 62 won, watching ends at 624; closing the ad or declining ends at 562.
    const int expected = before + (Watches() ? 2 : 1) * won;
    game.WaitUntil([&] { return game.TextOf("Balance") == std::to_string(expected); });
    game.LeaveResults();
    EXPECT_EQ(game.Saved().money, expected);
    EXPECT_EQ(game.SceneName(), MetaScene());
}

TEST_P(ResultOffer, OfDoubleBlueprints) {
    PracticeRace game({.portrait = IsPortrait()});
    // Leaves the car 15 blueprints short, a gap that the doubled 20 close and the plain 10 do not.
    const CarData& car = DueBlueprints(game, 15);
    const int price = car.carSettingsData.carPriceTemplate;
    game.FinishRace(2);
    game.WaitUntil([&] { return game.CanTap("Double blueprints"); });
    EXPECT_EQ(Results().carPriceText->text, fmt::format("{}/{}", price - 15, price)) << "before the bonus";
    EXPECT_EQ(
        std::pair(Results().templatesCountButtonText->text, Results().extraTemplatesCountButtonText->text),
        std::pair(std::string("10"), std::string("20")));

    Reply(game, "Double blueprints", "Take blueprints");
    // For a price of 100 the count goes from 85 to 105 with the ad and to 95 without it; it is not
    // capped at the price.
    const std::string count = fmt::format("{}/{}", price + (Watches() ? 5 : -5), price);
    game.WaitUntil([&] { return Results().carPriceText->text == count; });
    EXPECT_EQ(Results().templatesCountText->text, Watches() ? "20" : "10");
    // A car that is won has to be taken before the part progress follows; without one it follows
    // by itself.
    if (Watches()) game.WaitAndTap("Take car");
    game.WaitUntil([&] { return game.Shows("Part progress"); });
    game.LeaveResults();
    EXPECT_EQ(car.IsOwned(), Watches());
    const auto reports = game.Events("templates_for_ads");
    // An ASSERT, as the first report is read below when the ad was watched.
    ASSERT_EQ(reports.size(), Watches() ? 1u : 0u);
    if (Watches()) {
        EXPECT_EQ(std::tuple(reports[0]["level_count"], reports[0]["car_name"]),
                  std::tuple(std::to_string(game.Record().raceCount), car.carSettingsData.carNarrativeName));
    }
}

TEST_P(ResultOffer, OfACompletedPart) {
    PracticeRace game({.portrait = IsPortrait()});
    // Copied, because the part is looked up by its id in the saved record after the results are
    // left.
    const std::string id = PartAt(game, 75).id;
    game.FinishRace(3);

    Reply(game, "Take part", "Lose part");
    game.LeaveResults();
    // Refusing costs the whole part, the 75 it had before the race included.
    EXPECT_EQ(game.Saved().FindCarPart(id)->openingProcent, Watches() ? 100 : 0);
    const auto reports = game.Events("skin_unlock");
    // The bool counts as 1 or 0: exactly one failed unlock is reported when the part is lost, none
    // when it is won.
    EXPECT_EQ(std::ranges::count_if(reports, [](auto& event) { return event["result_new"] == "false"; }),
              !Watches());
    const std::string name = game.Saved().FindCarPart(id)->carPartName;
    const CarPart& config = *game.Hub().carPartsDatabase.Find(id);
    for (const AnalyticsEvent& report : reports) {
        EXPECT_EQ(std::tuple(report["skin_type"], report["open_type"]),
                  std::tuple(std::string(NameOf(config.carPartType)), std::string("LOOTBOX")));
        if (report["result_new"] == "false") {
            EXPECT_EQ(report["skin_name"], name);
        }
    }
}

TEST_P(ResultOffer, OfABonusRaceReplay) {
    Game game = InBonusRace({.portrait = IsPortrait()});
    const std::string track = game.SceneName();
    const int diamonds = game.Record().diamonds;
    game.FinishRace(1);
    game.Wait(3.2f);
    EXPECT_EQ(game.TextOf("Race diamonds"), "10");
    // Unlike the money of an open double-money offer, these diamonds show in the balance before
    // the answer.
    EXPECT_EQ(game.TextOf("Diamond balance"), std::to_string(diamonds + 10));
    EXPECT_FALSE(game.Shows("Gold cups"));

    Reply(game, "Replay bonus race", "Leave bonus race");
    game.WaitForScene();
    if (Watches()) {
        EXPECT_EQ(game.SceneName(), track);
        // The replay ends fourth instead of first and still adds 10 diamonds, which makes 20 in
        // all.
        game.FinishRace(4);
        game.LeaveResults();
    }
    EXPECT_EQ(game.SceneName(), MetaScene());
    EXPECT_EQ(game.Saved().diamonds, diamonds + (Watches() ? 20 : 10));
    EXPECT_FALSE(game.Saved().inBonusLevel);
}

// Two orientations by three answers give six runs of each ResultOffer test.
INSTANTIATE_TEST_SUITE_P(Result, ResultOffer,
                         testing::Combine(testing::Bool(), testing::Values(Answer::Watch, Answer::CloseTheAd,
                                                                           Answer::Decline)));

TEST(Result, ShowsThePlaceAndTheGoldCups) {
    // Only a win adds a gold cup: 4 before it light 5, and 99 light no more than 5. Second place
    // with 1 keeps 1 lit.
    const struct {
        int place, cupsBefore, lit;
        const char *cup, *trophies;
    } cases[] = {{1, 4, 5, "cup_gold", "30"},
                 {1, 99, 5, "cup_gold", "30"},
                 {2, 1, 1, "cup_silver", "20"},
                 {3, 2, 2, "cup_bronze", "10"},
                 {7, 0, 0, "flag", nullptr}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.place);
        PracticeRace game;
        game.Record().goldCupsCount = each.cupsBefore;
        game.FinishRace(each.place);
        game.Wait(2.3f);
        EXPECT_EQ(game.TextOf("Place number"), std::to_string(each.place));
        EXPECT_EQ(Results().cupImage->sprite.name, each.cup);
        EXPECT_EQ(game.TextOf("Race money"), std::to_string(RaceMoney()));
        EXPECT_FALSE(game.Shows("Race diamonds"));
        if (each.trophies) {
            EXPECT_EQ(game.TextOf("Race cups"), each.trophies);
        } else {
            EXPECT_FALSE(game.Shows("Race cups"));
        }
        // The cups are counted once the first window has gone.
        game.WaitUntil([&] { return !game.Shows("Results"); });
        EXPECT_EQ(LitCups(), each.lit);
    }
}

TEST(Result, WithoutAnOfferReturnsByItselfAndAsksForTheUpgradePrompt) {
    PracticeRace game;
    // Looks for a roof that comes from loot boxes and is not owned yet, so that the race has a
    // part to advance and the roof's sprite can be checked.
    const auto roof = std::ranges::find_if(game.Record().carPartsData, [&](const auto& part) {
        const CarPart& config = *game.Hub().carPartsDatabase.Find(part->id);
        return config.carPartType == CarPartObjectType::ROOF &&
               config.carOpneningType == CarPartOpeningType::LOOTBOX && !part->IsOwned();
    });
    // The iterator is dereferenced next, so a missing roof must end the test.
    ASSERT_NE(roof, game.Record().carPartsData.end());
    (*roof)->openingProcent = 25;
    game.FinishRace(4);
    game.WaitUntil([&] { return game.Shows("Part progress"); });
    EXPECT_EQ(game.TextOf("Part bar"), "25%");
    EXPECT_EQ(Results().carPartTypeImage->sprite.name, Results().roofSprite.name);
    game.WaitUntil([] { return Scenes::Current().IsLoading(); });
    // The race adds 25: the bar first reads the old 25%, and the text has reached 50% by the time
    // the next scene loads.
    EXPECT_EQ(Results().carPartProgressText->text, "50%");
    EXPECT_TRUE(game.Hub().showUpgradeWindow);
}

TEST(Result, SkipsTheWindowsWhenEverythingIsOwned) {
    PracticeRace game;
    DueBlueprints(game, 15);
    // Comes after DueBlueprints, so that a blueprint window would be due were the car not owned.
    // With every part owned as well, the screen has to leave within 3.6 seconds without a tap.
    for (const auto& car : game.Record().carsData) car->openingProcent = kOwnedProcent;
    for (const auto& part : game.Record().carPartsData) part->openingProcent = kOwnedProcent;
    game.FinishRace(4);
    game.WaitUntil([] { return Scenes::Current().IsLoading(); }, 3.6f);
}

TEST(Result, AnOfferWithoutAnAdStaysOpen) {
    PracticeRace game;
    game.WaitForTheStart();
    // Only later loads fail. The ad that is already loaded is used up by the next call, so none is
    // left when the offer opens.
    dynamic_cast<LocalAdNetwork&>(Provided<AdNetwork>()).Rewarded().failLoads = true;
    ASSERT_TRUE(AdsController::Instance->ShowRewardedAds("the last ad"));
    game.CloseAd();
    const CarPartData& part = PartAt(game, 75);
    game.FinishRace(4);

    game.WaitAndTap("Take part");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Take part/spinner"));
    EXPECT_FALSE(game.Shows("Take part/ad"));
    // Without an ad the offer waits behind its spinner, and Escape must still lead out, leaving
    // the part unwon.
    game.Press(Key::Escape);
    game.WaitUntil([] { return Scenes::Current().IsLoading(); }, 0.5f);
    EXPECT_FALSE(part.IsOwned());
}

TEST(Result, CelebratesOnlyThePodium) {
    // Third and fourth place lie on either side of the podium's edge: both hear "finish" and
    // "coin", only third hears "win" and sees confetti.
    for (const int place : {3, 4}) {
        PracticeRace game;
        game.FinishRace(place);
        game.Wait(0.5f);
        EXPECT_THAT(PlayingClips(), testing::Contains("finish"));
        EXPECT_THAT(PlayingClips(), testing::Contains("win").Times(place == 3 ? 1 : 0));
        EXPECT_EQ(game.Shows("Confetti/Scrap"), place == 3);
        game.Wait(0.8f);
        EXPECT_THAT(PlayingClips(), testing::Contains("coin"));
    }
}

TEST(Result, ReturnTakesAnOfferWithoutAnAd) {
    PracticeRace game;
    DueMoneyOffer(game);
    const int before = game.Record().money;
    game.FinishRace(5);
    const int won = RaceMoney();
    game.WaitUntil([&] { return game.CanTap("Take money"); });
    // Here Return picks the plain money, while on a completed part it picks the ad.
    game.Press(Key::Return);
    game.WaitUntil([&] { return game.TextOf("Balance") == std::to_string(before + won); }, 3);
    EXPECT_FALSE(game.Shows("Close ad"));
}

TEST(Result, ReturnWinsACompletedPartByItsAd) {
    PracticeRace game;
    const std::string id = PartAt(game, 75).id;
    game.FinishRace(3);
    game.WaitUntil([&] { return game.CanTap("Take part"); });
    game.Press(Key::Return);
    game.WatchAd();
    game.LeaveResults();
    EXPECT_EQ(game.Saved().FindCarPart(id)->openingProcent, 100);
}

TEST(Result, TakesOnlyTheFirstAnswerToAnOffer) {
    PracticeRace game;
    DueMoneyOffer(game);
    game.FinishRace(5);
    // Read after the finish, when the record already holds the plain winnings, so one more
    // RaceMoney() makes the doubled sum: 500 before and 62 won give 562, then 624.
    const int money = game.Record().money + RaceMoney();
    const int loads = game.CountLogged("Start loading");
    Results().ReceivingRewarded("extraMoneyForAds_Gameover");  // Not on offer yet.
    game.WaitUntil([&] { return game.CanTap("Double money"); });

    // Only the third call may pay: the first two name offers that are not open, and the fourth and
    // both buttons come after the answer.
    for (const char* placement :
         {"carPart", "replayBonusLevel_Gameover", "extraMoneyForAds_Gameover", "extraMoneyForAds_Gameover"})
        Results().ReceivingRewarded(placement);
    Results().LooseExtraMoneyRewardButton();
    Results().TakeExtraMoneyRewardButton();
    game.LeaveResults();

    EXPECT_EQ(game.Saved().money, money);
    // A second accepted answer could show here as a second scene load.
    EXPECT_EQ(game.CountLogged("Start loading"), loads + 1);
    EXPECT_THAT(game.Events("skin_unlock"), testing::IsEmpty());
}

}  // namespace
}  // namespace skidline::test
