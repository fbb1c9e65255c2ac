// The older upgrade and car-opening panel of `MainMenuUI`.

#include <fmt/format.h>

#include "core/data_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "race/hud/main_menu_ui.h"
#include "race/result/gear_car_track.h"
#include "support/lists.h"

namespace skidline {
namespace {

constexpr const char* kClaimText = "Получить";
constexpr int kFlyingGears = 12;
constexpr int kGearScatter = 70;  ///< Pixels either way.

// Level n is priced by row n + 1. The button is grey when that row is missing, is the table's
// last, or costs more than `money`. With five rows, level 2 looks at row 3 and can be bought for
// its price, while level 3 looks at row 4, the last, and stays grey though its price is shown.
void ShowImprovement(const ImpButtonUI& button, int level, const std::vector<LevelOfImprovement>& table,
                     int money) {
    const LevelOfImprovement* next = ItemAt(table, level + 1);
    button.levelText->text = "Уровень " + std::to_string(level);
    button.priceText->text = next ? std::to_string(next->price) : "";
    button.grayImage->SetActive(!next || next == &table.back() || money < next->price);
}

/// A car beyond the price table cannot be had for gears.
bool CanAffordNextCar(const DataController& hub) {
    const std::optional<int> price = NextGearPrice(hub);
    return price && hub.savingsData.gears >= *price;
}

// 30 gears of 120 give 0.25. A price of 0 stands for no next car and gives a full bar instead of a
// division by zero. The result is not capped, so 150 of 120 gives 1.25.
float Share(int gears, int price) {
    return price > 0 ? static_cast<float>(gears) / static_cast<float>(price) : 1;
}

// An id that the database does not know yields an empty sprite.
Sprite IconOf(const DataController& hub, const std::string& carId) {
    const CarConfig* config = hub.carsDatabase.Find(carId);
    return config ? config->carIcon : Sprite();
}

}  // namespace

void MainMenuUI::UpdateUI() {
    const SavingsForSDKs& record = gameData->savingsData;
    // If the current car is not in the record, the three buttons keep what they showed before.
    if (const std::shared_ptr<CarData> car = record.FindCar(record.currentCar)) {
        const CarImp& tables = gameData->playerImprDatabase.root;
        ShowImprovement(engineButton, car->engineLevel, tables.levelOfEngine, record.money);
        ShowImprovement(nitroButton, car->nitroLevel, tables.levelOfNitro, record.money);
        ShowImprovement(controllButton, car->handlingLevel, tables.levelOfControl, record.money);
    }
    moneyText->text = std::to_string(record.money);
    CarOpeningProgressUI();
}

void MainMenuUI::BuyImproovementButton(int) {
    UpdateUI();
}

// Besides drawing, this sets `openedCar`, on which OpenCarButton and TakeCar act.
void MainMenuUI::CarOpeningProgressUI() {
    const std::shared_ptr<CarData> car = NextCarForGears(*gameData);
    const std::optional<int> price = NextGearPrice(*gameData);
    if (!car || !price) {
        carProgress->text = "New cars soon";
        openedCar.clear();
        return;
    }
    const int gears = gameData->savingsData.gears;
    openedCar = car->id;
    // With a price of 80, 79 gears read "79/80" and 80 already show the claim text.
    carProgress->text = gears < *price ? fmt::format("{}/{}", gears, *price) : kClaimText;
    openingCarProgressSlider->fillAmount = Share(gears, *price);
    openingCarImage->sprite = openingCarImage2->sprite = IconOf(*gameData, openedCar);
}

// Puts the claim text back after GearsCoorutine, whose count has overwritten the label with
// numbers.
void MainMenuUI::IsCarOpen() {
    if (!NextCarForGears(*gameData)) {
        openedCar.clear();
    } else if (CanAffordNextCar(*gameData)) {
        carProgress->text = kClaimText;
    }
}

void MainMenuUI::OpenCarButton() {
    if (openedCar.empty() || !CanAffordNextCar(*gameData)) return;
    newCarWindow->Show();
    newCarImage->sprite = IconOf(*gameData, openedCar);
}

void MainMenuUI::TakeCar() {
    if (!openedCar.empty()) gameData->OpenCar(openedCar);
    // Runs after OpenCar so that `openedCar` and the bar are worked out anew from the updated
    // record.
    CarOpeningProgressUI();
    newCarWindow->Hide();
}

void MainMenuUI::GearsForAdsButtonTEST() {
    ++gearsForAdsUsed;
    // Start of the count in GearsCoorutine, which reads the end value from the record after the
    // flight.
    lastGears = gameData->savingsData.gears;
    StartSequence(GearsCoorutine());
    // The first press leaves the button in place; the second hides it.
    if (gearsForAdsUsed > 1) addGearsForAdsButton->SetActive(false);
}

Sequence MainMenuUI::GearsCoorutine() {
    const int price = NextGearPrice(*gameData).value_or(0);
    openingCarProgressSlider->fillAmount = Share(lastGears, price);

    std::vector<Ref<SceneObject>> flying;
    for (int i = 0; i < kFlyingGears; ++i) {
        co_await Seconds(0.01f);
        const Vec2 scatter{Random().Range(-kGearScatter, kGearScatter),
                           Random().Range(-kGearScatter, kGearScatter)};
        const Vec3 position(Vec2(coinSpawnPivot->Position()) + scatter, 0);
        flying.emplace_back(
            Instantiate(gearPrefab, position, coinSpawnPivot->Rotation(), &mainWindow->Object()));
        // The lifetime runs from creation. At full frame rate the last gear sets off about 0.6 s
        // after it appears and flies for 1 s, so it lands in time.
        Destroy(*flying.back(), 2.5f);
    }
    co_await Seconds(0.1f);
    for (const Ref<SceneObject>& gear : flying) {
        co_await Seconds(0.04f);
        // A gear whose lifetime ran out on slow frames leaves an empty reference.
        if (gear) TweenPosition(*gear, coinFlyPosition->Position(), 1);
    }

    const int gears = gameData->savingsData.gears;
    TweenValue(*this, static_cast<float>(lastGears), static_cast<float>(gears), 1.5f,
               [this, price](float count) {
                   carProgress->text = fmt::format("{:.0f}/{}", std::floor(count), price);
               });
    TweenField(*openingCarProgressSlider, openingCarProgressSlider->fillAmount, Share(gears, price), 1.5f);
    // Slightly longer than the 1.5 s tweens, so that their last step cannot overwrite the text
    // that IsCarOpen sets.
    co_await Seconds(1.6f);
    IsCarOpen();
}

}  // namespace skidline
