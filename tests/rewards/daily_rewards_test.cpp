/*
 * Plays the seven-day gift chain through a simulated game and checks what it pays, shows,
 * schedules and stores. Tests let time pass either with the game running, through PassDay, or with
 * the game closed, through ReturnAfter, because the chain must catch up in both cases. Chain()
 * gives the live object in the scene, while Stored() parses what was saved in the "RewardData"
 * preference. Week() sums up the live state in seven letters. Later tests feed damaged records and
 * a damaged gift table to the loading code.
 */
#include <gtest/gtest.h>

#include "content/rewards/daily_gifts.h"
#include "driver/league.h"
#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/base/json_asset.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_particles.h"
#include "meta/level_window/level_window.h"
#include "platform/desktop/stand_ins/local_notifications.h"
#include "platform/preferences.h"
#include "rewards/daily/daily_reward_button1.h"
#include "rewards/daily/daily_rewards1.h"
#include "rewards/reward_particles_controller.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;

// Looked up at every call, since a restart builds a new scene. A reference may be kept only in a
// test that doesn't restart.
DailyRewards1& Chain() {
    return *Find<DailyRewards1>();
}

std::string StoredText() {
    return Provided<Preferences>().GetString("RewardData");
}

DailyRewards1::RewardData Stored() {
    return FromJson<DailyRewards1::RewardData>(StoredText()).value();
}

// Puts the text in place of the saved chain and restarts at once, with no hours passing. The flush
// comes first so that the restart finds the new text.
void RestartWith(Game& game, const std::string& stored) {
    Provided<Preferences>().SetString("RewardData", stored);
    Provided<Preferences>().Flush();
    ReturnAfter(game, 0);
}

/// A letter for each day: Claimed, Ready or waiting.
std::string Week() {
    std::string week;
    // Claimed is tested first because a claimed day can still carry its ready flag.
    for (const auto& reward : Chain().rewards) week += reward.isClaimed ? 'C' : reward.isReady ? 'R' : '.';
    return week;
}

// Days count from 1 here, as on the buttons, while rewards and ClaimReward count from 0. The
// window may already be open, and not every day shows a gift to dismiss, so both are checked
// first.
void Claim(Game& game, int day) {
    if (!game.Shows("Daily gifts")) game.TapAndSettle("Daily");
    game.TapAndSettle("Day " + std::to_string(day));
    if (game.Shows("Gift")) game.TapAndSettle("Gift/Great");
}

/// Lets a day pass with the game running.
void PassDay(Game& game) {
    game.MoveClock(24h);
    // Just over a second of play gives the running chain time to notice that the clock has moved.
    game.Wait(1.1f);
}

TEST(DailyRewards, AWeekWithAnAbsencePaysEveryKindAndStartsOver) {
    Game game = Game::InMeta({.dailyGifts = true});
    // A copy, because the restarts below replace the chain that owns the table.
    const auto days = Chain().rewards;
    const int money = game.Record().money, diamonds = game.Record().diamonds;
    const std::string car = Chain().carIds.front(), blueprintCar = game.Hub().GetNextCarForOpen()->id;
    EXPECT_EQ(Week(), "R......");
    EXPECT_TRUE(game.Shows("Daily/Badge"));
    Claim(game, 1);
    EXPECT_FALSE(game.Shows("Daily gifts"));
    EXPECT_FALSE(game.Shows("Daily/Badge"));

    ReturnAfter(game, 5);
    EXPECT_FALSE(game.Shows("Daily gifts"));
    game.TapAndSettle("Daily");
    // The wait for the next day is 20 hours; five of them passed while the game was closed. Day 3
    // shows no time until day 2 is ready.
    EXPECT_EQ(game.TextOf("Day 2/Timer"), "14h:59m");
    EXPECT_EQ(game.TextOf("Day 3/Timer"), "");
    EXPECT_FALSE(game.CanTap("Day 2"));

    // Three days away make one more day ready, not three: the wait for day 3 starts when day 2 is
    // found ready.
    ReturnAfter(game, 72);
    EXPECT_EQ(Week(), "CR.....");
    EXPECT_TRUE(game.Shows("Daily gifts"));
    const std::string part = Stored().carPartsData.at(0);
    Claim(game, 2);
    for (int day = 3; day <= 6; ++day) {
        ReturnAfter(game, 24);
        Claim(game, day);
        // The car part is chosen once for the week. It must stay the same after day 3 has given it
        // away, although the player owns it by then.
        EXPECT_EQ(Stored().carPartsData, std::vector{part});
    }
    PassDay(game);
    Claim(game, 7);

    const SavingsForSDKs saved = game.Saved();
    // Days 1 and 5 pay money, 2 and 6 diamonds. Day 3 gives the part, day 4 blueprints and day 7
    // the car, which the shop then shows.
    EXPECT_EQ(saved.money, money + days[0].amount + days[4].amount);
    EXPECT_EQ(saved.diamonds, diamonds + days[1].amount + days[5].amount);
    EXPECT_TRUE(saved.FindCarPart(part)->IsOwned());
    EXPECT_EQ(saved.FindCar(blueprintCar)->amountOfTemplates, days[3].amount);
    EXPECT_TRUE(saved.FindCar(car)->IsOwned());
    EXPECT_EQ(Find<LevelWindow>()->CurrentCarIdInShop(), car);

    game.Wait(1);
    EXPECT_EQ(Week(), "R......");
    // A new week picks a new part, since the old one is now owned.
    EXPECT_NE(Stored().carPartsData.at(0), part);
    Claim(game, 1);
    EXPECT_EQ(game.Saved().money, saved.money + days[0].amount);
    EXPECT_EQ(game.CountLogged("Reward is not available!"), 0);
}

TEST(DailyRewards, EachCurrencyFliesToItsCounterInABurstOfItsOwnSize) {
    Game game = Game::InMeta({.dailyGifts = true});
    // Days 1 to 4 are all ready after this, since unclaimed days pile up while the game runs.
    for (int day = 2; day <= 4; ++day) PassDay(game);
    const auto& days = Chain().rewards;
    const std::tuple<int, int, SceneObject*> bursts[] = {{1, 100, Chain()._moneyTarget},
                                                         {2, 2 * days[1].amount, Chain()._diamondsTarget},
                                                         {4, 2 * days[3].amount, Chain()._blueprintsTarget}};
    for (const auto& [day, count, target] : bursts) {
        Claim(game, day);
        const UiParticles* burst = Chain()._particles->Object().GetInChildren<UiParticles>();
        ASSERT_NE(burst, nullptr) << day;
        EXPECT_EQ(burst->rateOverLifetime, count) << day;
        EXPECT_EQ(burst->attractor, target) << day;
        // Lets one burst finish, so that the next search finds the burst of the next day.
        game.Wait(3.1f);
    }
}

TEST(DailyRewards, ACarGiftWhoseCarsWereOpenedMeanwhileGivesTheLastOneAgain) {
    Game game = Game::InMeta({.dailyGifts = true});
    for (int day = 2; day <= 7; ++day) PassDay(game);
    // The cars become owned after the chain has prepared its gift, so the day still gives a car.
    // Cars that were owned before the start turn the gift into diamonds, as a later test shows.
    for (const std::string& car : Chain().carIds) game.Record().FindCar(car)->openingProcent = kOwnedProcent;
    Claim(game, 7);
    EXPECT_EQ(game.Saved().currentCar, Chain().carIds.back());
}

TEST(DailyRewards, ReturnClaimsOnlyTheDayThatIsReady) {
    Game game = Game::InMeta({.dailyGifts = true});
    const int money = game.Record().money;
    const std::string scene = game.SceneName();
    const DailyRewardButton1& first = *Chain().buttons[0];
    EXPECT_EQ(first.backgroundMainImage->color, first.backgroundMainImageGreen);
    game.TapAndSettle("Daily");
    game.Press(Key::Return);
    game.Wait(1);
    EXPECT_EQ(Week(), "C......");
    EXPECT_EQ(first.backgroundMainImage->color, first.recievedBackgroundMainImageColor);
    EXPECT_EQ(game.Saved().money, money + Chain().rewards[0].amount);

    game.TapAndSettle("Daily");
    // With no day ready, the key must do nothing at all: no claim, no message and no race started.
    game.Press(Key::Return);  // Nothing is ready, and the race button lies under the window.
    game.Wait(1);
    EXPECT_EQ(Week(), "C......");
    EXPECT_EQ(game.SceneName(), scene);
    EXPECT_EQ(game.CountLogged("Reward is not available!"), 0);
}

// Day 1 is ready at hour 0 and claimed at hour 5. Day 2 is ready at hour 20, counted from the
// readiness, but its notification comes at hour 25, 20 hours after the claim.
TEST(DailyRewards, TheNextDayCountsFromReadinessAndItsNotificationFromTheClaim) {
    Game game = Game::InMeta({.dailyGifts = true});
    game.MoveClock(5h);
    Claim(game, 1);
    game.SetFocus(false);
    // Drops what was shown so far, so that the counts below cover day 2 alone.
    game.shownNotifications.clear();

    game.MoveClock(15h);
    game.Wait(1.1f);
    EXPECT_EQ(Week(), "CR.....");
    EXPECT_TRUE(game.shownNotifications.empty());
    game.MoveClock(5h);
    game.Wait(1.1f);
    EXPECT_EQ(game.shownNotifications.size(), 1u);
}

TEST(DailyRewards, AClockPutBackWaitsNoLongerThanTheDaysOwnWait) {
    Game game = Game::InMeta({.dailyGifts = true});
    game.MoveClock(240h);
    game.Wait(1.1f);
    Claim(game, 1);
    Claim(game, 2);
    game.MoveClock(-240h);
    game.Wait(1.1f);
    game.TapAndSettle("Daily");
    // Day 3 was due 20 hours after a moment 240 hours ahead, so an uncorrected timer would show
    // about 260 hours. It is cut to the day's own wait.
    EXPECT_EQ(game.TextOf("Day 3/Timer"), "20h:00m");

    // 19 hours and then 1 make up the 20. If the restart began the wait anew, day 3 would still be
    // closed at the end.
    ReturnAfter(game, 19);
    EXPECT_EQ(Week(), "CC.....") << "kept, and not moved again by the restart";
    ReturnAfter(game, 1);
    EXPECT_EQ(Week(), "CCR....");
}

TEST(DailyRewards, OnlyTheFirstClaimOfAVisitSchedulesANotification) {
    Game game = Game::InMeta({.dailyGifts = true});
    // Makes two days ready, so that both can be claimed in one visit.
    PassDay(game);
    const auto& schedule = World::Current().Local<LocalNotifications>().Schedule();
    Claim(game, 1);
    const size_t scheduled = schedule.size();
    Claim(game, 2);
    EXPECT_EQ(Week(), "CC.....");
    EXPECT_EQ(schedule.size(), scheduled);
}

TEST(DailyRewards, ADayThatIsNotReadyOrIsClaimedPaysNothing) {
    Game game = Game::InMeta({.dailyGifts = true});
    Chain().ClaimReward(0);
    const std::string before = ToJson(game.Record());
    // A claimed day, a day that isn't ready, and one index beyond each end of the seven. The whole
    // record is compared, so a payment of any kind would show.
    for (const int index : {0, 1, -1, 7}) Chain().ClaimReward(index);
    EXPECT_EQ(ToJson(game.Record()), before);
    // Four refusals, but just two of them write the message.
    EXPECT_EQ(game.CountLogged("Reward is not available!"), 2);
}

TEST(DailyRewards, GiftsWithNothingLeftToGiveBecomeDiamonds) {
    Game game = Game::InMeta({.dailyGifts = true, .edit = [](SavingsForSDKs& record) {
                                  // Everything is owned before the game starts, so the chain finds
                                  // nothing to give when it prepares the days.
                                  for (const auto& car : record.carsData) car->openingProcent = kOwnedProcent;
                                  for (const auto& part : record.carPartsData)
                                      part->openingProcent = kOwnedProcent;
                              }});
    for (int day = 2; day <= 7; ++day) PassDay(game);
    const int instead = Chain()._replaceDiamondsAmount;
    // The part, blueprint and car days. Days 1 and 2 stay unclaimed, which doesn't block the later
    // ones.
    for (const int day : {3, 4, 7}) {
        const int diamonds = game.Record().diamonds;
        game.TapAndSettle("Daily");
        EXPECT_EQ(game.TextOf("Day " + std::to_string(day) + "/Amount"), std::to_string(instead));
        EXPECT_FALSE(game.Shows("Day 4/blueprint"));
        Claim(game, day);
        EXPECT_EQ(game.Saved().diamonds, diamonds + instead);
    }
}

TEST(DailyRewards, TheRecordHoldsLocalTimesAndAWaitIsRealTimeAcrossDaylightSaving) {
    Game game({.dailyGifts = true, .edit = [](SavingsForSDKs& record) { record.raceCount = 5; }});
    // The zone must be in place before Play() creates the chain, because its start time is written
    // with the offset of that moment.
    const UtcTime change = game.clock.now + 10h;
    game.clock.zone = [change](UtcTime moment) -> std::chrono::seconds {
        return moment < change ? -5h : -4h;
    };
    game.Play();
    const std::string start = Stored().cycleStartTime, unset = "0001-01-01T00:00:00.0000000";
    // The first 17 characters end before the seconds, which depend on the frames played. The
    // offset starts at character 27.
    EXPECT_EQ(start.substr(0, 17), "2025-03-10T07:00:");
    EXPECT_EQ(start.substr(27), "-05:00");
    const auto state = [](const char* isReady, const std::string& ready, const std::string& started) {
        return fmt::format(R"({{"isReady":{},"isClaimed":false,"readyTime":"{}","startTime":"{}"}},)",
                           isReady, ready, started);
    };
    // The order of the fields and the form of unset times are part of the stored format. Day 1 is
    // ready from the start, day 2 has started to wait, and day 3 has neither time yet.
    const std::string head =
        fmt::format(R"({{"carPartsData":["hood_horns"],"sessionStartTime":"{0}","cycleStartTime":"{0}",)"
                    R"("lastUpdateTime":"{0}","rewards":[)",
                    start) +
        state("true", start, start) + state("false", unset, start) + state("false", unset, unset);
    EXPECT_EQ(StoredText().substr(0, head.size()), head);

    ReturnAfter(game, 19);
    EXPECT_EQ(Week(), "R......");
    // Local clocks moved forward an hour on the way and show 20 hours gone, but 19 really passed,
    // so an hour is left.
    EXPECT_EQ(game.TextOf("Day 2/Timer"), "00h:59m");
    ReturnAfter(game, 1);
    EXPECT_EQ(Week(), "RR.....");
    // 07:00 at -05:00 plus 20 real hours is 04:00 at -04:00. Adding the hours to the local time
    // would give 03:00.
    EXPECT_EQ(Stored().rewards[1].readyTime.substr(0, 17), "2025-03-11T04:00:");
    EXPECT_EQ(Stored().rewards[1].readyTime.substr(27), "-04:00");
    EXPECT_EQ(Stored().sessionStartTime, start);
}

TEST(DailyRewards, AnUnusableRecordIsLoggedAndStartsANewChain) {
    Game game = Game::InMeta({.dailyGifts = true});
    int logged = 0;
    for (const char* stored :
         {"", "{\"rewards\":[{", R"({"rewards":7})", R"({"rewards":[{"isClaimed":true}]})"}) {
        RestartWith(game, stored);
        // The count rises by exactly one per text, so a record is reported once and the new chain
        // then replaces it.
        EXPECT_EQ(game.CountLogged("\"RewardData\" is unreadable"), ++logged) << stored;
        EXPECT_EQ(Week(), "R......") << stored;
        EXPECT_EQ(Stored().rewards.size(), 7u);
    }
}

TEST(DailyRewards, AWeekStoredAsAllClaimedStartsOver) {
    Game game = Game::InMeta({.dailyGifts = true});
    std::string claimed = R"({"rewards":[)";
    for (int day = 0; day < 7; ++day) claimed += R"({"isReady":true,"isClaimed":true},)";
    // Turns the comma after the last day into the closing bracket of the list.
    claimed.back() = ']';
    RestartWith(game, claimed + "}");
    game.Wait(1.1f);
    EXPECT_EQ(Week(), "R......");
}

TEST(DailyRewards, UnreadableTimesAndUnknownPartsFallBackOneByOne) {
    Game game = Game::InMeta({.dailyGifts = true});
    const std::string session = "2025-03-09T08:00:00.0000000+00:00";
    // The times fall back step by step: an unreadable cycle start takes the session start, and an
    // unreadable day start takes the cycle start. Of the parts, the unknown one is dropped and the
    // known one kept.
    RestartWith(game, R"({"carPartsData":["gone","roof_surfboard"],"sessionStartTime":")" + session +
                          R"(","cycleStartTime":"soon","rewards":[{"startTime":"?"}]})");
    EXPECT_EQ(Stored().cycleStartTime, session);
    EXPECT_EQ(Stored().rewards[0].startTime, session);
    EXPECT_EQ(Stored().carPartsData, std::vector<std::string>{"roof_surfboard"});

    // Twelve hours after the session start, so that the check can tell which of the two a day
    // falls back to.
    const std::string cycle = "2025-03-09T20:00:00.0000000+00:00";
    RestartWith(game, R"({"sessionStartTime":")" + session + R"(","cycleStartTime":")" + cycle +
                          R"(","rewards":[{"startTime":"?"}]})");
    EXPECT_EQ(Stored().rewards[0].startTime, cycle);
}

TEST(DailyRewards, ResettingProgressForgetsTheClaims) {
    Game game = Game::InMeta({.dailyGifts = true});
    PassDay(game);
    Claim(game, 1);
    // Must clear the claim in the live chain and in the stored text, or a restart would bring it
    // back.
    Chain().ResetProgress();
    game.Wait(1.1f);
    EXPECT_EQ(Week(), "R......");
    EXPECT_FALSE(Stored().rewards[0].isClaimed);
}

TEST(DailyRewards, TheTimerShowsTotalHoursInThePlayersLetters) {
    const struct {
        const char* language;
        float seconds;
        const char* text;
    } cases[] = {
        {"en", 90000, "25h:00m"}, {"en", 0, "00h:01m"}, {"ru", 9000, "02ч:30м"}, {"tr", 9000, "02s:30d"}};
    for (const auto& [language, seconds, text] : cases) {
        const Game game = Game::InMeta({.language = language});
        EXPECT_EQ(Chain().FormatTime(seconds), text);
    }
}

TEST(DailyRewards, MistakesInTheTableStopTheGame) {
    const Game game;
    const std::pair<std::string, std::string> mistakes[] = {{"\"Scoot\"", "\"Sloop\""},
                                                            {"\"MONEY\"", "\"GOLD\""},
                                                            {": 1200", ": -1"},
                                                            {"\"amount\": ", "\"amount\": -"}};
    for (const auto& [right, wrong] : mistakes) {
        std::string text = Assets::Read("config/daily_rewards.json");
        // Changes the first match only. If the table no longer contains the word, find returns
        // npos and replace throws out_of_range outside the check, so the list above must follow
        // the table.
        text.replace(text.find(right), right.size(), wrong);
        DailyRewards1 chain;
        EXPECT_THROW(ReadDailyGifts(JsonAsset::Parse(text, "table"), chain), FatalError) << wrong;
    }
}

}  // namespace
}  // namespace skidline::test
