/*
 * Plays the OlderResults scene twice: once through the gears, the doubled money and the new car
 * back to the menu, and once with nothing left to win. The first run checks that the money is paid
 * once even when the reward is claimed repeatedly. The second replaces the scene's screen with one
 * built from the template and fed with its own data.
 */
#include "content/race/result/result_screens.h"
#include "driver/game.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "race/result/game_over_ui.h"
#include "race/result/gameover_controller.h"

namespace skidline::test {
namespace {

// Looks at direct children only, so a gear placed deeper in the tree would not be counted.
int FlyingGears(const GameOverUI& ui) {
    return static_cast<int>(std::ranges::count_if(ui.Object().Children(),
                                                  [](auto& child) { return child->name == "Flying gear"; }));
}

TEST(OlderResults, LeadThroughEveryWindowAndPayOnce) {
    Game game = Game::InScene("OlderResults");
    GameOverUI& ui = *Find<GameOverUI>();
    const std::string part = Find<GameoverController>()->gameoverData.openingCarPart->id;
    const int money = game.Record().money;
    game.Wait(2);
    EXPECT_EQ(FlyingGears(ui), 7);
    game.Wait(3);
    EXPECT_EQ(FlyingGears(ui), 0);
    EXPECT_EQ(game.TextOf("Gear bar"), "Новая машина 30/30");
    EXPECT_EQ(game.TextOf("Double money/Value"), "320");

    game.Tap("Double money");
    game.CloseAd();
    EXPECT_TRUE(ui.rewardedAdsUsed);
    EXPECT_FALSE(ui.clameButton->Object().Require<Button>().interactable);
    game.WaitUntil([&] { return game.CanTap("Take money"); }, 2);

    // Repeats the ad's reward and the doubling by hand, after the ad has already been watched. The
    // balance checked at the end must not contain a second payment.
    ui.ReceivingRewarded("clame2X");
    ui.ClameX2RewardButtonTEST();
    game.WaitAndTap("Take car");
    game.WaitAndTap("Claim without an ad");
    game.LeaveResults();
    EXPECT_EQ(game.Saved().money, money + 160);
    EXPECT_TRUE(game.Saved().FindCarPart(part)->IsOwned());
    EXPECT_EQ(game.SceneName(), "New Meta");
}

TEST(OlderResults, WithNothingLeftToWinGoStraightBack) {
    Game game = Game::InScene("OlderResults");
    // The old screen goes first, so that lookups by name find the parts of the new one.
    Destroy(Find<GameOverUI>()->Object());
    auto& ui = Instantiate(OlderResultScreenTemplate()).Require<GameOverUI>();
    GameOverData data;
    data.raceData.playerPosition = 9;
    data.currentCarPrice = 30;
    data.isAllCarsOpened = true;
    ui.GameOverUIStart(data);
    game.Wait(1.4f);
    EXPECT_EQ(FlyingGears(ui), 5);
    EXPECT_EQ(game.TextOf("Place number"), "9");
    EXPECT_EQ(ui.openCarProgress->fillAmount, 0);

    game.WaitUntil([&] { return game.CanTap("Take money"); });
    EXPECT_EQ(game.TextOf("Gear bar"), "New cars soon");
    // With all cars opened the bar ends full and announces new cars, instead of counting parts.
    EXPECT_EQ(ui.openCarProgress->fillAmount, 1);
    ui.ClameRewardButton();
    // There is no car to hand over, so taking the money starts the way back at once.
    EXPECT_TRUE(Scenes::Current().IsLoading());
}

}  // namespace
}  // namespace skidline::test
