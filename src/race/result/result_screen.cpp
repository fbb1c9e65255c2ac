/*
 * Holds what the result screens share: the single open offer, the requests for its ad, the place
 * badge and the car part window. An offer opens when its window is ready, an ad request leaves it
 * open, and `Answer` closes it, so a reward and a refusal cannot both take effect.
 * `FindControllers` must run before an ad is requested or a part is claimed.
 */
#include "race/result/result_screen.h"

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "race/result/gameover_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/counting_text.h"

namespace skidline {
namespace {

int ShownPartProgress(const GameOverData& data) {
    // The saved percentage was reset to 0 when the part was completed, so the full bar has to come
    // from the flag.
    if (data.isCarPartOpened) return kOwnedProcent;
    return data.openingCarPart->IsOwned() ? 0 : data.openingCarPart->openingProcent;
}

}  // namespace

void ResultScreen::FindControllers() {
    gameoverController = Find<GameoverController>();
    adsController = Find<AdsController>();
}

// Succeeds once for each opening of an offer, which makes it the guard against double clicks and
// repeated ad reports.
bool ResultScreen::Answer(Offer offer) {
    if (openOffer != offer) return false;
    openOffer = Offer::None;
    return true;
}

bool ResultScreen::RequestAd(Offer offer, const std::string& placement) {
    return openOffer == offer && adsController->ShowRewardedAds(placement);
}

bool ResultScreen::RequestAd(Offer offer, const std::string& placement, SceneObject& adIcon,
                             SceneObject& loadingIcon) {
    // Checked here as well, so that a press without an open offer leaves the icons untouched.
    // Otherwise the failed request would switch on the loading icon.
    if (openOffer != offer) return false;
    const bool shown = RequestAd(offer, placement);
    adIcon.SetActive(shown);
    loadingIcon.SetActive(!shown);
    return shown;
}

bool ResultScreen::RequestCarPartAd() {
    return RequestAd(Offer::CarPart, adsController->placementCarPart, *adsIconCarPart, *loadingCarPart);
}

void ResultScreen::ClaimCarPart() {
    if (!Answer(Offer::CarPart)) return;
    gameoverController->ClameCarPart();
    // Ends the wait in `CarPartWindowCoorutine`; accepting and declining both have to set it.
    isClameOrLooseCarPart = true;
}

void ResultScreen::LooseCarPartButton() {
    if (!Answer(Offer::CarPart)) return;
    isClameOrLooseCarPart = true;
    AnalyticEventController::SkinUnlock(NameOf(Outcome().carPartType), Outcome().openingCarPart->carPartName,
                                        DataController::instance->savingsData.raceCount, false,
                                        NameOf(CarPartOpeningType::LOOTBOX));
}

void ResultScreen::ShowPlaceBadge() {
    const int place = Outcome().raceData.playerPosition;
    // The last object is the shared badge with a written number. With four objects, places 1 to 3
    // have their own, while 4 and above, or 0, use the last, so the list must not be empty.
    if (place >= 1 && place < std::ssize(positionNumberObject)) {
        positionNumberObject[place - 1]->SetActive(true);
    } else {
        positionNumberObject.back()->SetActive(true);
        positionText->text = std::to_string(place);
    }
    positionBlock->Show();
}

bool ResultScreen::HasCarPart() const {
    return !Outcome().openingCarPart->id.empty();
}

const Sprite& ResultScreen::CarPartTypeSprite() const {
    if (Outcome().carPartType == CarPartObjectType::ROOF) return roofSprite;
    return Outcome().carPartType == CarPartObjectType::CAPOT ? capotSprite : wheelSprite;
}

// Replays this race's gain and offers the part if it is complete. A part now at 75 with a step of
// 25 fills from 50 to 75 and then closes without an offer.
Sequence ResultScreen::CarPartWindowCoorutine(PartTiming timing) {
    const int progress = ShownPartProgress(Outcome());
    const int before = progress - Outcome().openingProcentStep;
    carPartOpeningWindow->Show();
    carPartTypeImage->sprite = CarPartTypeSprite();
    carPartProgressImage->fillAmount = Share(before, kOwnedProcent);
    carPartProgressText->text = std::to_string(before) + "%";
    // Waits for the window to open fully, so that the filling does not start unseen.
    co_await While([this] { return carPartOpeningWindow->Progress() < 1; });

    Fill(*carPartProgressImage, Share(progress, kOwnedProcent), timing.fill).SetDelay(timing.delay);
    CountText(*carPartProgressText, before, progress, timing.fill, "%").SetDelay(timing.delay);
    // Counted from the start of the fill, not from its end: a fill of 1 second and a stay of 1.5
    // leave the final value visible for half a second.
    co_await Seconds(timing.stay);

    carPartOpeningWindow->Hide();
    if (progress == kOwnedProcent) {
        carPartImage->sprite = Outcome().openedCarPartImage;
        openedCarPartWindow->Show();
        openOffer = Offer::CarPart;
        co_await Until([this] { return isClameOrLooseCarPart; });
    }
    endOfCarPartWindowAnim = true;
}

float ResultScreen::Share(int count, int whole) {
    // A whole of zero or less counts as full, which also avoids dividing by zero.
    return whole > 0 ? static_cast<float>(count) / static_cast<float>(whole) : 1;
}

Tween ResultScreen::Fill(Image& bar, float share, float seconds) {
    return TweenField(bar, bar.fillAmount, share, seconds);
}

}  // namespace skidline
