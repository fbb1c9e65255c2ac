/*
 * Checks how a reward source starts its burst: CheckState clones a shared emitter, ignores
 * requests while a clone is in flight, and holds back until an ad of the source's own placement
 * has ended.
 */
#include "content/rewards/reward_particles.h"

#include <gtest/gtest.h>

#include "driver/game.h"
#include "engine/ui/ui_particles.h"
#include "services/ads/ads_controller.h"

namespace skidline::test {
namespace {

// The clone exists only around a burst, so a missing emitter counts as not flying.
bool IsFlying(const RewardParticlesController& source) {
    const auto* emitter = source.Object().GetInChildren<UiParticles>();
    return emitter && emitter->IsPlaying();
}

RewardParticlesController& AddSource() {
    return AddRewardParticles(kit::AddCanvas("Canvas"), "Source", "coin");
}

TEST(RewardParticles, DropARequestInFlightAndCloneAnewLater) {
    Stage stage;
    RewardParticlesController& source = AddSource();
    source.ratePerDuration = 250;
    source.CheckState();
    const Ref<UiParticles> first = source.GetParticles();
    stage.Wait(1);
    source.ratePerDuration = 100;
    source.CheckState();
    EXPECT_EQ(first->rateOverLifetime, 250) << "the burst in flight is left alone";

    // This passes the three-second mark since the first request, by which time the clone is
    // destroyed and its Ref tests false.
    stage.Wait(2.1f);
    // A rate of zero leaves the clone with the rate of the shared emitter.
    source.ratePerDuration = 0;
    EXPECT_FALSE(first);
    source.CheckState();
    EXPECT_TRUE(IsFlying(source));
    EXPECT_EQ(source.GetParticles().rateOverLifetime, RewardParticlesController::Particles->rateOverLifetime);
}

TEST(RewardParticles, WaitForTheEndOfTheirOwnAd) {
    Game game = Game::InMeta();
    AdsController& ads = *AdsController::Instance;
    game.WaitUntil([&] { return ads.CanShowRewarded("") && ads.CanShowInterstitial(""); });
    RewardParticlesController& source = AddSource();
    source._adsPlacement = ads.placementX2League;
    source.CheckState();
    // An ad of another placement ends first and must not release the waiting burst.
    ads.ShowRewardedAds(ads.placementClame2X);
    game.WatchAd();
    EXPECT_FALSE(IsFlying(source));

    game.WaitUntil([&] { return ads.CanShowRewarded(""); });
    ads.ShowRewardedAds(ads.placementX2League, [] {});
    game.WatchAd();
    EXPECT_TRUE(IsFlying(source));

    game.Wait(3.1f);
    source._adsPlacement = "interstitial";
    // For the interstitial placement the timer decides: at 40 seconds an ad is due and the burst
    // waits, below 30 it flies at once.
    ads.interTimer = 40;
    source.CheckState();
    EXPECT_FALSE(IsFlying(source));
    ads.interTimer = 29.9f;  // None is due before 30 seconds.
    source.CheckState();
    EXPECT_TRUE(IsFlying(source));
}

}  // namespace
}  // namespace skidline::test
