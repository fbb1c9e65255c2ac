/*
 * Plays the result screen as a chain of timed sequences. GameOverUIStart keeps the outcome, then
 * GameoverUICoorutine reveals the place, the gears and the money, and opens the money offer on the
 * way. The player answers with the plain claim or the doubled one, which an ad's reward can
 * trigger through ReceivingRewarded. Either answer leads to WindowsAfterClame, which shows a new
 * car and a car part where there are any and then loads the meta scene.
 */
#include "race/result/game_over_ui.h"

#include <fmt/format.h>

#include "core/scenes_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "race/result/gameover_controller.h"
#include "services/ads/ads_controller.h"
#include "support/counting_text.h"

namespace skidline {
namespace {

constexpr const char* kNoCarsLeft = "New cars soon";
constexpr int kCoinScatter = 70;  ///< Pixels.
constexpr float kCountSeconds = 1.2f, kGearCountSeconds = 1.5f;

// Any place but the first two gets 5 coins, including 0.
int CoinsFor(int place) {
    if (place == 1) return 12;
    return place == 2 ? 7 : 5;
}

// The reference is taken by value because the sequence outlives the call; a reference parameter
// could dangle after the first wait.
Sequence DisableBriefly(Ref<View> holder) {
    const Ref<Button> button = holder->Object().GetInChildren<Button>();
    button->interactable = false;
    co_await Seconds(1.5f);
    button->interactable = true;
}

}  // namespace

void GameOverUI::GameOverUIStart(const GameOverData& data) {
    // A copy, as the sequences go on reading it for seconds after this call returns.
    gameOverData = data;
    FindControllers();
    gameoverWindowMain->Show();
    StartSequence(GameoverUICoorutine());
}

Sequence GameOverUI::GameoverUICoorutine() {
    gameoverWindowBGFirts->Show();
    co_await NextFrame();
    ShowPlaceBadge();
    co_await NextFrame();
    gearsCount->text = std::to_string(gameOverData.gears);
    gearsView->Show();
    co_await Seconds(0.7f);
    gameoverWindowBG->Show();
    co_await NextFrame();
    // Not awaited: the gears fly and count while the money below appears.
    StartSequence(GearsCoorutine());
    co_await Seconds(1.5f);

    CountText(*moneyForCrash, 0, gameOverData.moneyForCrash, kCountSeconds);
    crashMoneyView->Show();
    co_await Seconds(0.5f);
    CountText(*moneyForPosition, 0, gameOverData.moneyForPosition, kCountSeconds);
    placeMoneyView->Show();
    co_await Seconds(0.7f);

    // The 2LL widens the product, so a sum above 1,073,741,823 does not overflow an int when
    // doubled.
    finalMoneyMultiplyer->text = std::to_string(2LL * gameOverData.summMoney);
    clameX2Button->Show();
    // Until this point ReceivingRewarded ignores any reward that arrives.
    openOffer = Offer::Money;
    co_await Seconds(0.5f);
    finalMoney->text = std::to_string(gameOverData.summMoney);
    clameButton->Show();
}

Sequence GameOverUI::GearsCoorutine() {
    const GameOverData& data = gameOverData;
    // The bar starts at the count before this race; CountGears moves it to the new one once the
    // coins are on their way.
    openCarProgress->fillAmount = Share(data.lastGearsCount, data.currentCarPrice);
    carProgressBlock->Show();
    if (data.isAllCarsOpened) {
        carPriceText->text = kNoCarsLeft;
    } else {
        carPriceText->text = fmt::format("Новая машина  {}/{}", data.lastGearsCount, data.currentCarPrice);
        carIconInProgress->sprite = data.newCarImage;
    }

    // Sized in advance with empty references, which the loop fills as the coins appear.
    std::vector<Ref<SceneObject>> coins(CoinsFor(data.raceData.playerPosition));
    for (Ref<SceneObject>& coin : coins) {
        co_await Seconds(0.04f);
        coin = SpawnCoin();
    }
    co_await Seconds(0.3f);
    for (const Ref<SceneObject>& coin : coins) {
        co_await Seconds(0.07f);
        // On slow frames its time may be up before its turn.
        if (coin) TweenPosition(*coin, coinFlyPosition->Position(), 1);
    }
    CountGears();
}

SceneObject& GameOverUI::SpawnCoin() {
    const int x = Random().Range(-kCoinScatter, kCoinScatter),
              y = Random().Range(-kCoinScatter, kCoinScatter);
    SceneObject& coin = Instantiate(coinTemplate, &masterCanvas->Object());
    coin.SetPose(coinSpawnPivot->Position() + Vec3(x, y, 0), coinSpawnPivot->Rotation());
    coin.Require<View>().Show();
    // For first place, the first coin waits about 0.8 s for the other eleven and the pause, then
    // flies for 1 s, which fits into this lifetime.
    Destroy(coin, 2.5f);
    return coin;
}

void GameOverUI::CountGears() {
    const GameOverData& data = gameOverData;
    // With no car left to save for, the label keeps its message and the bar is simply filled.
    if (data.isAllCarsOpened) {
        openCarProgress->fillAmount = 1;
        return;
    }
    CountText(*carPriceText, data.lastGearsCount, data.newGearsCount, kGearCountSeconds,
              fmt::format("/{}", data.currentCarPrice), "Новая машина ");
    Fill(*openCarProgress, Share(data.newGearsCount, data.currentCarPrice), kGearCountSeconds);
}

void GameOverUI::ReceivingRewarded(const std::string& placement) {
    if (openOffer == Offer::None) return;
    // The placement tells which offer the ad was watched for; others are ignored.
    if (placement == adsController->placementClame2X) {
        DoubleMoney();
    } else if (placement == adsController->placementCarPart) {
        ClaimCarPart();
    }
}

void GameOverUI::ClameRewardButton() {
    // Blocks the other claim button for 1.5 s, so that two quick taps do not start both claims;
    // ClameX2RewardButton does the same in reverse.
    StartSequence(DisableBriefly(clameX2Button));
    if (Answer(Offer::Money)) StartSequence(WindowsAfterClame());
}

void GameOverUI::ClameX2RewardButton() {
    StartSequence(DisableBriefly(clameButton));
    // The flag is set only if the request reports success. The doubling itself waits for
    // ReceivingRewarded.
    if (RequestAd(Offer::Money, adsController->placementClame2X, *adsIconClame2X, *loadingIconClame2X))
        rewardedAdsUsed = true;
}

void GameOverUI::ClameX2RewardButtonTEST() {
    StartSequence(DisableBriefly(clameButton));
    DoubleMoney();
}

void GameOverUI::DoubleMoney() {
    // Both the ad's reward and the test button come through here, and nothing is paid unless
    // Answer accepts.
    if (!Answer(Offer::Money)) return;
    gameoverController->ClameX2Reward();
    StartSequence(WindowsAfterClame());
}

void GameOverUI::TakeCarButton() {
    newCarWindow->Hide();
    // Releases WindowsAfterClame, which waits on this flag.
    endOfNewCarWindowAnim = true;
}

void GameOverUI::TakeCarPartButton() {
    if (RequestCarPartAd()) rewardedAdsUsed = true;
}

// The windows come strictly one after another, each holding the sequence until its flag is set.
// Loading the scene comes last because it leaves this screen.
Sequence GameOverUI::WindowsAfterClame() {
    gameoverWindowMain->Hide();
    if (gameOverData.isOpeningCar) {
        newCarImage->sprite = gameOverData.newCarImage;
        newCarWindow->Show();
        co_await Until([this] { return endOfNewCarWindowAnim; });
    }
    if (HasCarPart()) {
        StartSequence(CarPartWindowCoorutine({.delay = 0.5f, .fill = 2, .stay = 3}));
        co_await Until([this] { return endOfCarPartWindowAnim; });
    }
    ScenesController::LoadMetaScene();
}

}  // namespace skidline
