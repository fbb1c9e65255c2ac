/*
 * Runs the ads controller against a local ad network inside a real game and checks payouts,
 * reports, cool-downs, retries and the banner. AdsClosedEvent marks the end of an ad step, and it
 * is raised also when no ad was shown, so that whoever waits for it can go on. The fixture counts
 * these events and reads the watch reports back from the analytics.
 */
#include "content/services/services_object.h"
#include "driver/game.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/stand_ins/local_ad_network.h"
#include "services/ads/ads_controller.h"
#include "services/ads/app_lovin_ads_control.h"

namespace skidline::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Ads : public testing::Test {
protected:
    Ads() {
        // Lets the start-up settle before subscribing, so the count covers only what a test does
        // itself.
        game.Wait(0.5f);
        ads.AdsClosedEvent.Subscribe([this] { ++stepsOver; });
    }

    std::vector<std::string> Watched() const {
        std::vector<std::string> reports;
        for (const auto& event : game.Events("video_ads_watch"))
            reports.push_back(event["ad_type"] + " " + event["placement"] + " " + event["result"]);
        return reports;
    }

    int stepsOver = 0;
    // Must stay above the two references below: members are initialised in order of declaration,
    // and both refer to objects that exist only once the game has started.
    Game game = Game::InMeta();
    AdsController& ads = *AdsController::Instance;
    LocalAdNetwork& network = World::Current().Local<LocalAdNetwork>();
};

TEST_F(Ads, AWatchedAdPaysOnceAndOneClosedEarlyOrNotShownIsACancel) {
    int payouts = 0;
    const auto request = [&](const std::string& placement) {
        // Inside a lambda a failed assertion leaves the lambda only, and the test itself runs on.
        ASSERT_TRUE(ads.ShowRewardedAds(placement, [&] { ++payouts; }));
    };
    request("clame2XLeague");
    game.WatchAd();
    request("clame2XLeague");
    game.Wait(1);
    game.CloseAd();
    request("carPart");
    game.WatchAd();
    // The last ad is accepted but fails to display, which has to be reported as a cancel like the
    // one closed early.
    network.Rewarded().failDisplays = true;
    request("clame2XLeague");
    game.Step(2);

    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(stepsOver, 2);
    EXPECT_THAT(Watched(), ElementsAre("rewarded clame2XLeague watched", "rewarded clame2XLeague canceled",
                                       "rewarded carPart watched", "rewarded clame2XLeague canceled"));
    // Four requests but three revenue events: the ad closed early still counts as an impression,
    // the one that failed to display does not.
    EXPECT_EQ(game.Events("ad_revenue").size(), 3u);
    EXPECT_THAT(
        Provided<DataFiles>().Read(FileAttribution::kFileName).value_or(""),
        AllOf(HasSubstr(R"({"source":"applovin_max_sdk","revenue":)"), HasSubstr(R"("currency":"USD")")));
    EXPECT_TRUE(ads.CanShowRewarded("carPart"));
}

// The mediation service is given these placements as they are written, and reports by them.
TEST_F(Ads, PlacementsAreNamedAsTheServiceKnowsThem) {
    // Pointers to members pair each field with its text, so one loop can compare them all.
    const std::pair<std::string AdsController::*, const char*> placements[] = {
        {&AdsController::placementClame2X, "clame2X"},
        {&AdsController::placementCarPart, "carPart"},
        {&AdsController::placementMoneyForAdsMeta, "moneyForAds_Meta"},
        {&AdsController::placementTemplatesForAdsMeta, "templatesForAds_Meta"},
        {&AdsController::placementExtraMoneyForAdsGameover, "extraMoneyForAds_Gameover"},
        {&AdsController::placementExtraTemplatesForAdsGameover, "extraTemplatesForAds_Gameover"},
        {&AdsController::placementReplayBonusLevel, "replayBonusLevel_Gameover"},
        {&AdsController::placementModBigFootTickets, "modBigFootTickets"},
        {&AdsController::placementModWithPoliceTickets, "modWithPoliceTickets"},
        {&AdsController::placementModWithBladesOnTheWayTickets, "modChallengesTickets"},
        {&AdsController::placementNitroModTickets, "nitroModTickets"},
        {&AdsController::placementDescentModTickets, "descentModTickets"},
        {&AdsController::placementX2League, "clame2XLeague"},
        {&AdsController::interstitialAdsName, "interstitial"},
    };
    for (const auto& [field, name] : placements) EXPECT_EQ(ads.*field, name);
    EXPECT_EQ(std::pair(ads.interDelay, ads.rewardDelay), std::pair(30.0f, 90.0f));
}

TEST_F(Ads, TheCarWindowsOffersCoolDownForNinetyUnpausedSeconds) {
    ads.rewardTimer = ads.rewardDelay;  // As it starts: open at once.
    ASSERT_TRUE(ads.ShowRewardedAds("moneyForAds_Meta"));
    game.WatchAd();
    // Longer frames get through the minutes of waiting in fewer steps, which is why the timer is
    // compared with a tolerance of 0.2.
    game.frameSeconds = 0.1f;
    game.Wait(89);
    // At a time scale of zero these 5 seconds must not count. If they did, 89 + 5 would pass the
    // 90 of rewardDelay and the next request would be granted.
    Time::SetScale(0);
    game.Wait(5);

    EXPECT_NEAR(ads.interTimer, 89, 0.2f);
    EXPECT_FALSE(ads.ShowRewardedAds("templatesForAds_Meta"));
    // One for the watched ad and one for the refused request, which ends its step as well.
    EXPECT_EQ(stepsOver, 2);

    Time::SetScale(1);
    // Brings the unpaused total to about 90.1 seconds, just past the delay.
    game.Wait(1.1f);
    EXPECT_TRUE(ads.ShowRewardedAds("templatesForAds_Meta"));
}

TEST_F(Ads, TheFirstInterstitialOfAnInstallIsSkippedAndALaterOneRestartsTheSpacing) {
    ads.ShowInterstitialAds("interstitial");
    EXPECT_FALSE(game.Shows("Close ad"));
    // The skipped ad still raises the event, so the game is not left waiting for it.
    EXPECT_EQ(stepsOver, 1);

    game.Restart();
    game.Wait(2);
    std::vector<float> spacingWhenOver;
    // Subscribes through Instance because the restart made a new controller. The timer is read
    // inside the handler, since only there can the order of resetting and announcing be seen.
    AdsController::Instance->AdsClosedEvent.Subscribe(
        [&] { spacingWhenOver.push_back(AdsController::Instance->interTimer); });
    AdsController::Instance->ShowInterstitialAds("interstitial");
    game.CloseAd();

    EXPECT_THAT(spacingWhenOver, ElementsAre(0)) << "the spacing restarts before the step is over";
    EXPECT_THAT(Watched(), ElementsAre("interstitial interstitial watched"));
}

// The delay between attempts doubles from 2 seconds, stops growing at 64, and goes back to 2 once
// a load has succeeded.
TEST_F(Ads, FailedLoadsAreRetriedAtDoublingDelaysUntilOneSucceeds) {
    std::vector<double> failures;
    network.Rewarded().loadFailed.Subscribe([&](const std::string&) { failures.push_back(Time::Now()); });
    game.frameSeconds = 0.1f;
    const auto delaysAfterUsingTheAd = [&](size_t count) {
        failures.clear();
        // Set before the ad is used up, so that the load which follows it is already a failing
        // one.
        network.Rewarded().failLoads = true;
        ads.ShowRewardedAds("carPart");
        game.CloseAd();
        // One more failure than delays is needed, as each delay lies between two failures. The
        // seven delays add up to 190 seconds, within the limit of 300.
        game.WaitUntil([&] { return failures.size() > count; }, 300);
        std::vector<long> delays;
        for (size_t i = 0; i < count; ++i) delays.push_back(std::lround(failures[i + 1] - failures[i]));
        return delays;
    };

    EXPECT_THAT(delaysAfterUsingTheAd(7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_FALSE(ads.ShowRewardedAds("carPart"));
    network.Rewarded().failLoads = false;
    // The next attempt may be a full 64 seconds away, so 65 is just enough.
    game.WaitUntil([&] { return ads.CanShowRewarded("carPart"); }, 65);
    EXPECT_THAT(delaysAfterUsingTheAd(1), ElementsAre(2));
}

TEST_F(Ads, ASecondServicesObjectRemovesItselfAndTheFirstServesOn) {
    const Ref<SceneObject> second = Instantiate(ServicesTemplate());
    game.Step(2);

    // The Ref tests false once its object is destroyed, so the newcomer is gone, while Instance
    // must still be the first controller.
    EXPECT_FALSE(second);
    EXPECT_EQ(FindAll<AdsController>().size(), 1u);
    EXPECT_EQ(FindAll<AppLovinAdsControl>().size(), 1u);
    EXPECT_EQ(AdsController::Instance, &ads);
    ASSERT_TRUE(ads.ShowRewardedAds("carPart"));
    game.WatchAd();
    EXPECT_THAT(Watched(), ElementsAre("rewarded carPart watched"));
}

TEST(Banner, ShowsOnlyInTheMetaSceneAndCoversNoControl) {
    for (const bool portrait : {false, true}) {
        Game game = Game::InMeta({.portrait = portrait});
        game.Wait(1);
        // Portrait has its banner at the bottom and landscape at the top, so each orientation is
        // checked against its own.
        const Rect banner = ScreenRectOf(game.Shown(portrait ? "BannerBottom/Banner" : "BannerTop/Banner"));
        for (const SceneObject* control : game.Tappable()) {
            EXPECT_TRUE(ScreenRectOf(*control).Intersection(banner).IsEmpty()) << control->Path();
        }

        Scenes::Current().Load("Start");
        // Gives the new scene a few frames, after which the banner has to be gone.
        game.Step(5);
        EXPECT_FALSE(game.Shows("Banner"));
    }
}

}  // namespace
}  // namespace skidline::test
