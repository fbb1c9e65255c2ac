/*
 * Plays the older chain of daily rewards in its own scene, under a clock that the tests move by
 * hours or days, and checks payouts, timers and the stored state. Three rewards make a circle, and
 * each wait is counted from the moment the reward before it became ready, not from its claim. The
 * state lives as JSON in the preferences under kKey, and Restart makes the chain read it back.
 */
#include <gtest/gtest.h>

#include "driver/game.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "rewards/daily/older/daily_rewards.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kKey = "OlderRewardData";

Game InOlderChain(GameOptions options = {}) {
    return Game::InScene("OlderDailyRewards", std::move(options));
}

DailyRewards& Chain() {
    return *Find<DailyRewards>();
}

// The extra 1.1 seconds let the chain notice the moved clock. They count towards the waits, so
// expected timers read one minute under the round figure.
void Pass(Game& game, Ticks time) {
    game.MoveClock(time);
    game.Wait(1.1f);
}

void ClaimCircle(Game& game) {
    for (const char* name : {"Reward 1", "Reward 2", "Reward 3"}) game.WaitAndTap(name);
}

/// Without the seconds.
std::string TimerOf(Game& game, const std::string& reward) {
    // Seven characters fit a timer with two-digit hours, such as 26h:05m. The seconds would depend
    // on how many frames have run.
    return game.TextOf(reward + "/Timer").substr(0, 7);
}

TEST(OlderDailyRewards, AClaimAnnouncesTheNextGiftEighteenHoursAhead) {
    Game game = InOlderChain();
    game.Wait(0.5f);
    // Drops whatever was announced on the way here, so that only the claim's own notification is
    // counted.
    game.shownNotifications.clear();
    game.Tap("Reward 1");
    Pass(game, 17h + 50min);
    EXPECT_TRUE(game.shownNotifications.empty());
    Pass(game, 20min);
    EXPECT_EQ(game.shownNotifications.size(), 1u);
}

TEST(OlderDailyRewards, MeasureEachWaitFromTheLastReadyRewardInTotalHours) {
    Game game = InOlderChain();
    const int money = game.Record().money;
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("Reward 3/Timer"), "26h:05m:00s");
    Provided<Preferences>().DeleteKey("RewardData");  // The meta scene's chain wrote it on the way here.
    game.Tap("Reward 1");
    EXPECT_FALSE(Provided<Preferences>().HasKey("RewardData"));
    // These calls bypass the buttons: the first repeats a claim and the second comes too early.
    // Each logs one refusal, and the money shows only the 200 of the real claim.
    Chain().ClaimReward(0, 0);
    Chain().ClaimReward(1, 1);
    EXPECT_EQ(game.Saved().money, money + 200);
    EXPECT_EQ(game.CountLogged("Награда уже получена!"), 1);
    EXPECT_EQ(game.CountLogged("Еще рано для получения награды!"), 1);

    game.Restart();
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("Reward 1"));  // Nothing is ready.
    game.Tap("Show gifts");
    Pass(game, 19h);
    EXPECT_TRUE(game.CanTap("Reward 2"));
    // Reward 2 became ready after 18 hours, an hour ago, and Reward 3 follows 26h:05m after that,
    // which leaves just under 25h:05m.
    EXPECT_EQ(TimerOf(game, "Reward 3"), "25h:04m");
}

TEST(OlderDailyRewards, PayEveryKindAndThenWaitInFullForTheNextPass) {
    Game game = InOlderChain();
    Pass(game, 24h * 30);
    ClaimCircle(game);
    ClaimCircle(game);
    EXPECT_EQ(game.Saved().FindCar("Mule")->amountOfTemplates, 17);
    EXPECT_TRUE(game.Saved().FindCar("Scoot")->IsOwned());
    EXPECT_EQ(game.Events("skin_unlock").size(), 1u);

    game.Restart();
    game.WaitAndTap("Show gifts");
    Pass(game, 1h);
    // Reward 1 takes 17h:55m to come round again, of which an hour and a little is gone. After 17
    // more hours it is 5 minutes past due, and the 18 hours of Reward 2 run from that due time,
    // leaving 17h:54m.
    EXPECT_EQ(TimerOf(game, "Reward 1"), "16h:54m");
    Pass(game, 17h);
    EXPECT_EQ(TimerOf(game, "Reward 2"), "17h:54m");

    Pass(game, 24h * 30);
    ClaimCircle(game);
    EXPECT_EQ(game.TextOf("Reward 3/Description"), "10000");  // The car is owned by now.
}

TEST(OlderDailyRewards, KeepTheirLastCircleOnShowWhenTheyDoNotStartOver) {
    Game game = InOlderChain();
    // With this off, the finished chain stays received and untappable even after thirty more days.
    Chain().isTotalCircled = false;
    Pass(game, 24h * 30);
    ClaimCircle(game);
    ClaimCircle(game);
    game.Restart();
    game.WaitAndTap("Show gifts");
    Pass(game, 24h * 30);

    EXPECT_EQ(game.TextOf("Reward 3/Description"), "Scoot");
    EXPECT_TRUE(game.Shows("Reward 3/Received"));
    EXPECT_FALSE(game.CanTap("Reward 3"));
}

TEST(OlderDailyRewards, HideWhenARewardFallsDueAfterALongBreakIfSetTo) {
    Game game = InOlderChain();
    game.Wait(0.5f);
    Chain().brokeAfter3Hours = true;
    Pass(game, 18h);
    EXPECT_FALSE(game.Shows("Reward 1"));
    // Nothing was tapped: the chain marks the reward as claimed by itself when it hides.
    EXPECT_TRUE(Chain().rewards[0].isClaimed);
}

TEST(OlderDailyRewards, StoreLocalTimesThatOutlastAChangeOfZone) {
    Game game = InOlderChain();
    // With three hours of offset, 12:10 UTC must be stored as 15:10 followed by +03:00.
    game.clock.zone = [](UtcTime) { return 3h; };
    game.clock.now = std::chrono::sys_days(std::chrono::March / 10 / 2025) + 12h + 10min;
    Chain().ClaimReward(0, 0);
    const std::string stored = Provided<Preferences>().GetString(kKey);
    EXPECT_NE(
        stored.find(R"("],"rewardStates":[{"isReady":true,"isClaimed":true,)"
                    R"("claimTime":"2025-03-10T15:10:00.0000000+03:00","readyTime":"2025-03-10T15:00:)"),
        std::string::npos)
        << stored;
    EXPECT_TRUE(stored.ends_with(R"(+03:00","circleIteration":0})")) << stored;

    game.clock.zone = [](UtcTime) { return 4h; };
    game.Restart();
    game.WaitAndTap("Show gifts");
    Pass(game, 30s);
    // The stored offset keeps the moment fixed: 18 hours from a ready time 10 minutes before the
    // claim, less the 30 seconds passed. Reading the local time without its offset would be an
    // hour out.
    EXPECT_EQ(TimerOf(game, "Reward 2"), "17h:49m");
}

TEST(OlderDailyRewards, StartAfreshFromABadRecord) {
    Game game = InOlderChain();
    game.ExpectError(std::string(kKey));
    // Broken JSON, a negative circle and a circle out of range are each ignored with a logged
    // error, and the chain offers its first reward again.
    for (const char* bad : {"[1", R"({"circleIteration":-1})", R"({"circleIteration":3})"}) {
        Provided<Preferences>().SetString(kKey, bad);
        game.Restart();
        game.WaitAndTap("Reward 1");
    }
    EXPECT_EQ(game.CountLogged("Ignoring the preference"), 3);
}

}  // namespace
}  // namespace skidline::test
