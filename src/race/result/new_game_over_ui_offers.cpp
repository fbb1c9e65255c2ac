// The result screen's offers: their buttons, and what their ads pay.

#include "core/data_controller.h"
#include "core/scenes_controller.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/view.h"
#include "race/result/gameover_controller.h"
#include "race/result/new_game_over_ui.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/counting_text.h"

namespace skidline {

// With no offer open, a late or repeated report pays nothing. `Answer` closes the offer as a side
// effect, so it has to stand after the placement check; the other way round, a report for another
// placement could use up the open offer.
void NewGameOverUI::ReceivingRewarded(const std::string& placement) {
    if (openOffer == Offer::None) return;
    if (placement == adsController->placementCarPart) {
        ClaimCarPart();
    } else if (placement == adsController->placementExtraMoneyForAdsGameover && Answer(Offer::Money)) {
        // Paid before the offer closes, because closing starts the count up to the saved balance.
        gameoverController->ClameX2Reward();
        CloseMoneyOffer(*greenButtonMoneyParticles);
    } else if (placement == adsController->placementExtraTemplatesForAdsGameover &&
               Answer(Offer::Blueprints)) {
        DoubleBlueprints();
    } else if (placement == adsController->placementReplayBonusLevel && Answer(Offer::BonusReplay)) {
        gameoverController->ReplayBonusLevel();
    }
}

// Each branch uses the decline button's own method, whose `Answer` drops a report that does not
// belong to the open offer.
void NewGameOverUI::ReceivingCanseling(const std::string& placement) {
    if (openOffer == Offer::None) return;
    if (placement == adsController->placementCarPart) {
        LooseCarPartButton();
    } else if (placement == adsController->placementExtraMoneyForAdsGameover) {
        LooseExtraMoneyRewardButton();
    } else if (placement == adsController->placementExtraTemplatesForAdsGameover) {
        LooseExtraTemplatesRewardButton();
    } else if (placement == adsController->placementReplayBonusLevel) {
        CompleteBonusLevelButton();
    }
}

void NewGameOverUI::OfferDoubleMoney() {
    moneyCountButtonText->text = std::to_string(Outcome().summMoney);
    // Doubled in 64 bits: a sum of 1,500,000,000 shows as 3,000,000,000, which an int could not
    // hold.
    extraMoneyCountButtonText->text = extraMoneyCountText->text = std::to_string(2LL * Outcome().summMoney);
    extraMoneyBlock->Show();
    openOffer = Offer::Money;
}

void NewGameOverUI::TakeExtraMoneyRewardButton() {
    // The offer stays open until the ad reports back, so the player can still decline if no ad
    // appears.
    RequestAd(Offer::Money, adsController->placementExtraMoneyForAdsGameover);
}

void NewGameOverUI::LooseExtraMoneyRewardButton() {
    if (Answer(Offer::Money)) CloseMoneyOffer(*grayButtonMoneyParticles);
}

// The common end of both answers, which differ just in the burst of particles and in whether the
// money was paid beforehand.
void NewGameOverUI::CloseMoneyOffer(UiParticles& burst) {
    burst.Play();
    extraMoneyBlock->Hide();
    StartSequence(WindowsAfterClame());
}

void NewGameOverUI::TakeExtraTemplatesButton() {
    RequestAd(Offer::Blueprints, adsController->placementExtraTemplatesForAdsGameover);
}

void NewGameOverUI::LooseExtraTemplatesRewardButton() {
    // Gives up only the second share; the first blueprints were granted during the race.
    if (Answer(Offer::Blueprints)) endChoosingOfClameOrLooseExtraTemplates = true;
}

void NewGameOverUI::DoubleBlueprints() {
    templatesCountText->text = std::to_string(2 * Outcome().templatesToAdd);
    gameoverController->ClameX2Templates();
    // Set after the grant, because `OpeningCarCoorutine` reads the new count as soon as it sees
    // this flag.
    endChoosingOfClameOrLooseExtraTemplates = true;
    const DataController& hub = *DataController::instance;
    AnalyticEventController::TemplatesForAds(hub.GetCurrentLevelConfig().levelIndex,
                                             hub.savingsData.raceCount,
                                             Outcome().carOpeningData->carSettingsData.carNarrativeName);
}

void NewGameOverUI::TakeCar() {
    newCarWindow->Hide();
    // The car is already the player's; this merely lets `WindowsAfterClame` go on.
    carTaken = true;
}

void NewGameOverUI::OfferBonusReplay() {
    CountText(*finalDiamonds, 0, Outcome().crystalsCount, 2);
    bonusLevelButtons->Show();
    // Ties the burst to the prize: 10 diamonds give a rate of 20.
    diamondsParticles->rateOverLifetime = 2.0f * static_cast<float>(Outcome().crystalsCount);
    diamondsParticles->Play();
    openOffer = Offer::BonusReplay;
}

void NewGameOverUI::ReplayBonusLevelButton() {
    RequestAd(Offer::BonusReplay, adsController->placementReplayBonusLevel);
}

void NewGameOverUI::CompleteBonusLevelButton() {
    // Loads the scene once even if the button is pressed again, as the first answer has closed the
    // offer.
    if (Answer(Offer::BonusReplay)) ScenesController::LoadMetaScene();
}

}  // namespace skidline
