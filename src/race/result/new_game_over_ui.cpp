// The steps of the result screen; its buttons and ads are in new_game_over_ui_offers.cpp.

#include "race/result/new_game_over_ui.h"

#include <fmt/format.h>

#include "core/data_controller.h"
#include "core/scenes_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/view.h"
#include "race/result/gameover_controller.h"
#include "support/counting_text.h"

namespace skidline {
namespace {

constexpr int kCupSlots = 5;
constexpr float kCountSeconds = 1.2f;
constexpr float kRestingBadgeScale = 0.75f;

}  // namespace

// Hands out the controller's live data, not a snapshot, so a sequence that holds the reference
// sees what an ad has added meanwhile.
const GameOverData& NewGameOverUI::Outcome() const {
    return gameoverController->gameoverData;
}

void NewGameOverUI::GameOverUIStart() {
    if (DataController::instance->IsVertical) masterCanvas->referenceResolution = {1080, 1920};
    // Has to precede the sequence, which reads the outcome through `gameoverController` from its
    // first line.
    FindControllers();
    gameoverWindowMain->Show();
    StartSequence(GameoverUICoorutine());
}

// Plays the first part of the screen and then hands over. A bonus race ends at its replay offer, a
// money offer waits for its buttons, and otherwise the blueprint and car part windows follow
// directly.
Sequence NewGameOverUI::GameoverUICoorutine() {
    const GameOverData& data = Outcome();
    // The saved balance already contains the reward, so the counter must start from the noted old
    // amount.
    playerMoney->text = std::to_string(data.moneyBeforeReward);
    gameoverWindowBGFirts->Show();
    positionBG->Show();
    co_await Seconds(0.3f);

    moneyCounterView->Show();
    uiDiamonds->SetActive(true);
    ShowPlaceBadge();
    const int place = data.raceData.playerPosition;
    cupImage->sprite = cupSprites.at(place >= 1 && place <= 3 ? place : 0);
    cupView->Show();
    co_await Seconds(0.7f);

    CountRewards();
    if (data.inBonusLevel) {
        OfferBonusReplay();
        co_return;
    }
    crystalsObject->SetActive(false);
    co_await ShowGoldCups();

    TweenPosition(positionBlock->Object(), newPositionNumberPosition->Position(), 1).SetEase(Ease::InBack);
    TweenScale(positionBlock->Object(), Vec3(kRestingBadgeScale), 1).SetEase(Ease::InBack);
    gameoverWindowMain->Hide();
    co_await Seconds(0.5f);

    if (data.rewardForAdsType == GameOverData::kDoubleMoney) {
        // `WindowsAfterClame` is not started here, because `CloseMoneyOffer` does it once the
        // player has answered. Starting it in both places would run the windows twice.
        OfferDoubleMoney();
    } else {
        StartSequence(WindowsAfterClame());
    }
}

void NewGameOverUI::CountRewards() {
    gameoverWindowBG->Show();
    rewardView->Show();
    CountText(*finalMoney, 0, Outcome().summMoney, kCountSeconds);
    defaultMoneyParticles->Play();
    if (Outcome().trophiesCount > 0) {
        CountText(*finalTrophies, 0, Outcome().trophiesCount, kCountSeconds);
    } else {
        trophiesObject->SetActive(false);
    }
}

// Builds the row of slots, lights the cups won earlier and, after a win, flies a new one into the
// next slot. With 2 earlier cups, slots 0 and 1 light up and the new cup lands in slot 2.
Sequence NewGameOverUI::ShowGoldCups() {
    const GameOverData& data = Outcome();
    for (int i = 0; i < kCupSlots; ++i)
        cupsList.emplace_back(Instantiate(cupProgress, &*bonusLevelProgressLayout).Require<Image>());
    bonusLevelProgressObject->Show();
    co_await Seconds(0.5f);

    // The count comes from the save file, which may hold anything.
    const int nextSlot = std::clamp(data.goldCupsCountLast, 0, kCupSlots - 1);
    for (int slot = 0; slot < nextSlot; ++slot) LightCup(slot);
    if (data.rewardForAdsType != GameOverData::kDoubleMoney) defaultMoneyParticles->Play();

    if (data.raceData.playerPosition == 1) {
        goldCupFly->Show();
        co_await Seconds(0.5f);
        TweenPosition(goldCupFly->Object(), cupsList[nextSlot]->Object().Position(), 1).SetEase(Ease::InBack);
        co_await Seconds(1);
        goldCupFly->Hide();
        co_await Seconds(0.1f);
        LightCup(nextSlot);
    }
    co_await Seconds(1);
}

void NewGameOverUI::LightCup(int slot) {
    cupsList[slot]->Object().GetInChildren<View>()->Show();
}

// Shows the remaining windows one after another and then leaves for the meta scene. Each window
// runs as a sequence of its own and reports its end through a flag, which is why the waits are
// needed to keep them from overlapping.
Sequence NewGameOverUI::WindowsAfterClame() {
    DataController& hub = *DataController::instance;
    // Counts to the saved balance, which includes the ad's share if the offer was accepted.
    CountText(*playerMoney, Outcome().moneyBeforeReward, hub.savingsData.money, kCountSeconds);
    co_await Seconds(0.3f);

    if (HasBlueprints()) {
        StartSequence(OpeningCarCoorutine());
        co_await Until([this] { return endOfOpeningCarWindow; });
        if (Outcome().isCarOpened) {
            newCarImage->sprite = BlueprintCarIcon();
            newCarWindow->Show();
            co_await Until([this] { return carTaken; });
        }
    }
    if (HasCarPart()) {
        StartSequence(CarPartWindowCoorutine({.delay = 0, .fill = 1, .stay = 1.5f}));
        co_await Until([this] { return endOfCarPartWindowAnim; });
    }
    hub.showUpgradeWindow = true;
    ScenesController::LoadMetaScene();
}

// A car bought with this race's blueprints is owned by now too, so ownership alone cannot rule the
// window out. Only a car that was owned without being opened in this race counts as owned before.
bool NewGameOverUI::HasBlueprints() const {
    const GameOverData& data = Outcome();
    const bool ownedBefore = data.carOpeningData->IsOwned() && !data.isCarOpened;
    return !data.carOpeningData->carTechName.empty() && !ownedBefore && data.templatesToAdd >= 1;
}

Sprite NewGameOverUI::BlueprintCarIcon() const {
    const CarConfig* car = DataController::instance->carsDatabase.Find(Outcome().carOpeningData->id);
    // An id that the database does not know gives an empty sprite instead of a failure.
    return car ? car->carIcon : Sprite();
}

// Starts the bar at the old count and moves it after the player's choice. With 30 blueprints at a
// price of 100, it goes from 0.3 to 0.4 after a refusal and to 0.5 after the ad.
Sequence NewGameOverUI::OpeningCarCoorutine() {
    const GameOverData& data = Outcome();
    const int price = data.carOpeningData->carSettingsData.carPriceTemplate;
    const std::string ofPrice = fmt::format("/{}", price);
    newCarImageProgress->sprite = BlueprintCarIcon();
    openCarProgress->fillAmount = Share(data.lastTemplatesCount, price);
    carPriceText->text = std::to_string(data.lastTemplatesCount) + ofPrice;
    templatesCountText->text = std::to_string(data.templatesToAdd);
    carOpeningWindow->Show();

    if (data.rewardForAdsType == GameOverData::kDoubleBlueprints) {
        templatesCountButtonText->text = std::to_string(data.templatesToAdd);
        extraTemplatesCountButtonText->text = std::to_string(2 * data.templatesToAdd);
        extraTemplatesBlock->Show();
        openOffer = Offer::Blueprints;
        co_await Until([this] { return endChoosingOfClameOrLooseExtraTemplates; });

        for (const Ref<SceneObject>& button : clameTemplatesButtons) button->SetActive(false);
        co_await Seconds(0.2f);
        // Read after the wait on purpose, since accepting the ad raises `newTemplatesCount` once
        // more.
        CountText(*carPriceText, data.lastTemplatesCount, data.newTemplatesCount, 0.7f, ofPrice);
        Fill(*openCarProgress, Share(data.newTemplatesCount, price), 1.5f);
        co_await Seconds(1);
        extraTemplatesBlock->Hide();
    }
    carOpeningWindow->Hide();
    // Releases `WindowsAfterClame`, which would otherwise wait here for good.
    endOfOpeningCarWindow = true;
}

}  // namespace skidline
