/*
 * Asks for rewarded ads, pays for the watched ones and shows whether the offers are ready. The
 * placement name links the two halves: a request passes it to the ads controller, and the reward
 * is matched by the same name when it comes back. Apart from that, a fixed step compares the
 * reward timer with its delay and switches the offers between ready and cooling down.
 */
#include "core/data_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_particles.h"
#include "meta/level_window/level_window.h"
#include "meta/new_meta_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/saturating.h"

namespace skidline {
namespace {

using Record = SavingsForSDKs;

// Ties a placement to the two counters in the save that its reward changes. These are pointers to
// members, so the name and the counters are read from the live objects when a reward arrives. A
// new ticket placement needs a row in the table below to be paid.
struct TicketAd {
    std::string AdsController::*placement;
    int Record::*tickets;
    int Record::*adTickets;
};

constexpr TicketAd kTicketAds[] = {
    {&AdsController::placementModWithPoliceTickets, &Record::modTicketsWithThePolice,
     &Record::modTicketsWithThePoliceAds},
    {&AdsController::placementModWithBladesOnTheWayTickets, &Record::modWithBladesOnTheWayTickets,
     &Record::modWithBladesOnTheWayTicketsAds},
    {&AdsController::placementDescentModTickets, &Record::descentModTickets, &Record::descentModTicketsAds},
    {&AdsController::placementNitroModTickets, &Record::nitroModTickets, &Record::nitroModTicketsAds},
    {&AdsController::placementModBigFootTickets, &Record::bigFootsModTickets, &Record::bigFootsModTicketsAds},
};

void ShowReadiness(const ResourcesForAdsButton& offer, bool ready) {
    offer.adsIcon->SetActive(ready);
    offer.loadingIcon->SetActive(!ready);
    offer.countdownText->Object().SetActive(!ready);
}

// Each offer shows the first amount of the list. An empty list throws `std::out_of_range` as soon
// as there is an offer to write.
void ShowAmount(const std::vector<Ref<ResourcesForAdsButton>>& offers, const std::vector<int>& amounts) {
    for (const auto& offer : offers) offer->moneyForAds->text = std::to_string(amounts.at(0));
}

}  // namespace

// Grants nothing itself; the money is paid in `ReceivingRewarded`.
void LevelWindow::ShowRewardedAdsForMoney() {
    adsController->ShowRewardedAds(adsController->placementMoneyForAdsMeta);
}

void LevelWindow::ShowRewardedAdsForTemplates() {
    adsController->ShowRewardedAds(adsController->placementTemplatesForAdsMeta);
}

void LevelWindow::ShowRewardedAdsForTicketsModWithPolice() {
    adsController->ShowRewardedAds(adsController->placementModWithPoliceTickets);
}

void LevelWindow::ShowRewardedAdsForTicketsModWithBlades() {
    adsController->ShowRewardedAds(adsController->placementModWithBladesOnTheWayTickets);
}

void LevelWindow::ShowRewardedAdsForTicketsNitroMod() {
    adsController->ShowRewardedAds(adsController->placementNitroModTickets);
}

void LevelWindow::ShowRewardedAdsForTicketsDescentMod() {
    adsController->ShowRewardedAds(adsController->placementDescentModTickets);
}

void LevelWindow::ShowRewardedAdsForTicketsModBigfoots() {
    adsController->ShowRewardedAds(adsController->placementModBigFootTickets);
}

void LevelWindow::ShowInterstitial() {
    AdsController& ads = *AdsController::Instance;
    // The timer must have passed the delay, not just reached it: with a delay of 60, a timer at 60
    // still shows nothing.
    if (ads.interTimer > ads.interDelay && ads.CanShowInterstitial(ads.interstitialAdsName))
        ads.ShowInterstitialAds(ads.interstitialAdsName);
}

void LevelWindow::ReceivingRewarded(const std::string& placement) {
    const AdsController& ads = *adsController;
    Record& record = gameData->savingsData;
    if (placement == ads.placementMoneyForAdsMeta) {
        metaController->ReceiveMoneyForAds();
        UpdateUI();
    } else if (placement == ads.placementTemplatesForAdsMeta) {
        // The blueprints go to the car on show when the reward arrives, even if the player has
        // browsed on since asking for the ad.
        metaController->ReceiveTemplatesForAds(*currentCarInShop);
        blueprintsPatricles->Play();
        UpdateUI();
        AnalyticEventController::TemplatesForAds(gameData->GetCurrentLevelConfig().levelIndex,
                                                 record.raceCount,
                                                 currentCarInShop->carSettingsData.carNarrativeName);
    }
    for (const TicketAd& ad : kTicketAds) {
        if (placement != ads.*ad.placement) continue;
        // The ticket replaces the ad attempt: 0 tickets and 1 ad ticket become 1 and 0. The save
        // comes before the event, so listeners react to a state that has already been stored.
        AddSaturating(record.*ad.tickets, 1);
        record.*ad.adTickets = 0;
        gameData->Save();
        gameData->DataChangedInvoke();
    }
}

void LevelWindow::UpdateMoneyForAdsButtons() {
    ShowAmount(AllMoneyOffers(), gameData->currenciesForAdsConfig->currenciesLevels.moneyForAds);
}

void LevelWindow::UpdateTemplatesForAdsButtons() {
    ShowAmount(templatesForAdsButtons, gameData->currenciesForAdsConfig->currenciesLevels.templatesForAds);
}

void LevelWindow::OnFixedStep() {
    if (!adsController) return;  // Not opened yet.
    const bool ready = adsController->rewardTimer >= adsController->rewardDelay;
    // The two flags remember which look was applied last, so the objects are switched only on a
    // change. While both are false, the next step applies a look whichever way the timer stands.
    if (!(ready ? adsShown : loadingShown)) {
        ShowOffersAs(ready);
        adsShown = ready;
        loadingShown = !ready;
    }

    // Dropping the timer's fraction rounds the time left up when the delay is whole. With a delay
    // of 30 and a timer at 12.7 the text reads 18, and at 29.9 it still reads 1. It is also
    // written while the offers are ready, when its object is switched off.
    const float secondsLeft = adsController->rewardDelay - std::trunc(adsController->rewardTimer);
    const std::string countdown = std::to_string(static_cast<int>(secondsLeft));
    for (const auto& offer : AllMoneyOffers()) offer->countdownText->text = countdown;
    for (const auto& offer : templatesForAdsButtons) offer->countdownText->text = countdown;
}

void LevelWindow::ShowOffersAs(bool ready) {
    for (const auto& offer : AllMoneyOffers()) {
        // Money offers also have their button disabled, so each of their objects must carry a
        // `Button`.
        offer->Object().Require<Button>().interactable = ready;
        ShowReadiness(*offer, ready);
    }
    for (const auto& offer : templatesForAdsButtons) ShowReadiness(*offer, ready);
}

std::vector<Ref<ResourcesForAdsButton>> LevelWindow::AllMoneyOffers() const {
    // Works on a copy, so that adding the upgrade offer does not grow the member list. The redraw
    // switches that list alone, while amounts, readiness and countdowns reach the upgrade offer
    // too.
    auto offers = moneyForAdsButtons;
    offers.push_back(moneyForAdsUpgrade);
    return offers;
}

}  // namespace skidline
