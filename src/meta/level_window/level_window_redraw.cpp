/*
 * Redraws the whole car window from the car on show and the saved data. `UpdateUI` works out
 * whether the car is owned and passes that on to the parts that show ways to buy, upgrades,
 * figures and difficulty. It is more than drawing: an owned car on show is also chosen as the
 * player's car. The window must have been opened and have a car before it runs.
 */
#include <fmt/format.h>

#include "core/data_controller.h"
#include "core/language_selector.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "meta/garage/car_customisation_window.h"
#include "meta/level_window/level_window.h"
#include "meta/new_meta_controller.h"
#include "support/lists.h"

namespace skidline {
namespace {

using OpeningType = CarSettings::CarOpeningType;

/// The upgrade levels that a car level adds to those of the one before.
int PipCount(int carLevel) {
    // Car levels 1, 2 and 3 give 2, 4 and 6 pips; any other value gives 8.
    return carLevel >= 1 && carLevel <= 3 ? 2 * carLevel : 8;
}

void SetShown(View& view, bool shown) {
    if (shown) {
        view.Show();
    } else {
        view.Hide();
    }
}

// Switching off reaches every offer. Switching on passes over those flagged `hidedObject`, which
// keep their present state, unless `evenHidden` is set.
void SwitchOffers(const std::vector<Ref<ResourcesForAdsButton>>& offers, bool on, bool evenHidden = false) {
    for (const auto& offer : offers) {
        if (!on || evenHidden || !offer->hidedObject) offer->Object().SetActive(on);
    }
}

void SwitchPriceButtons(const std::vector<Ref<BuyCarForResourcesButton>>& buttons, bool on, int price) {
    for (const auto& button : buttons) {
        button->Object().SetActive(on);
        if (on) button->carPriceForText->text = std::to_string(price);
    }
}

}  // namespace

void LevelWindow::UpdateUI() {
    const CarData& car = *currentCarInShop;
    for (Label* label : carLevelTexts) label->text = std::to_string(car.carLevel);
    // A default car counts as owned whatever its opening percentage.
    const bool owned = car.openingProcent == kOwnedProcent || car.carSettingsData.isDefault;
    if (owned) metaController->ChooseCar(car.id);
    ShowWaysToBuy(car, owned);

    ShowUpgrade(engineButton, car, car.engineLevel);
    ShowUpgrade(nitroButton, car, car.nitroLevel);
    ShowUpgrade(handlingButton, car, car.handlingLevel);
    // The weakest upgrade decides. With a maximum of 6, levels 6, 6 and 5 are not enough, while
    // three sixes are, provided the car level does not exceed `maxCarRang`. The upgrade block and
    // the new level block are therefore never shown together.
    const bool readyForNewLevel =
        std::min({car.engineLevel, car.nitroLevel, car.handlingLevel}) >= car.GetMaxImprLevel() &&
        gameData->playerImprDatabase.maxCarRang >= car.carLevel;
    SetShown(*imprButtonsBlock, owned && !readyForNewLevel);
    SetShown(*buyNewLevelBlock, readyForNewLevel);

    UpdateMoneyForAdsButtons();
    UpdateTemplatesForAdsButtons();
    ShowFigures(car.Rating());
    ShowDifficulty(car.Rating());
    moneyText->text = std::to_string(gameData->savingsData.money);
    carCustomisationWindow->UpdateWindow();
    // Raised last, so that listeners find the window already up to date.
    redrawn.Raise(car);
}

void LevelWindow::ShowWaysToBuy(const CarData& car, bool owned) {
    const CarSettings& settings = car.carSettingsData;
    const auto soldFor = [&](OpeningType type) { return !owned && settings.carOpeningType == type; };
    // Blueprints are still being gathered. At 30 of 50 the bar reads "30 / 50" and is 0.6 full,
    // and the blueprint offers may show; at 50 the bar gives way to the buy button.
    const bool collecting =
        soldFor(OpeningType::Templates) && car.amountOfTemplates < settings.carPriceTemplate;

    if (carUpgradeButton) SetShown(*carUpgradeButton, owned);
    // For a car sold for money, the flagged offers come on as well.
    SwitchOffers(moneyForAdsButtons, owned || soldFor(OpeningType::Money), !owned);
    SwitchOffers(templatesForAdsButtons, collecting);
    for (View* button : buyCarButtons) SetShown(*button, soldFor(OpeningType::Templates) && !collecting);
    for (const auto& bar : carBlueprintsProgressList) {
        SetShown(bar->Object().Require<View>(), collecting);
        if (!collecting) continue;
        bar->carPriceText->text = fmt::format("{} / {}", car.amountOfTemplates, settings.carPriceTemplate);
        bar->carBlueprintsProgressSlider->fillAmount = InverseLerp(
            0, static_cast<float>(settings.carPriceTemplate), static_cast<float>(car.amountOfTemplates));
    }
    // Both currencies read the same price field; the opening type decides which list shows it.
    SwitchPriceButtons(buyCarForMoneyList, soldFor(OpeningType::Money), settings.carPrice);
    SwitchPriceButtons(buyCarForDiamondsList, soldFor(OpeningType::Diamonds), settings.carPrice);
}

void LevelWindow::ShowUpgrade(ImpCarButtonUI& button, const CarData& car, int level) const {
    // The entry that the purchase charges; without one there is nothing left to buy.
    const LevelOfImprovement* next =
        level < car.GetMaxImprLevel() ? ItemAt(button.imprLevelList, level) : nullptr;
    const bool affordable = next && gameData->IsEnoughtMoney(next->price);
    if (next) button.priceText->text = std::to_string(next->price);
    button.priceButton->SetActive(next != nullptr);
    button.maxLevelButton->SetActive(next == nullptr);
    button.grayImage->SetActive(next && !affordable);
    button.uiButtonObject->clickSound = affordable ? kUpgradeSound : "";

    const int pips = PipCount(car.carLevel);
    // The pips cover only the levels gained at this car level. With a maximum of 6 and 4 pips, the
    // first pip stands for level 2, so an upgrade at level 4 has two green pips and two blue ones.
    // With nothing left to buy, they all turn bright blue.
    const int levelOfFirstPip = car.GetMaxImprLevel() - pips;
    for (int i = 0; i < std::ssize(button.imprProgress); ++i) {
        Image& pip = *button.imprProgress[i];
        pip.Object().SetActive(i < pips);
        const Color progress = levelOfFirstPip + i < level ? greenColor : blueColor;
        pip.color = next ? progress : blueBrightColor;
    }
}

void LevelWindow::ShowFigures(int rating) {
    const auto share = [&](float factor) {
        // The cast drops the fraction: a rating of 125 gives a speed of 187 and a mass of 62.
        return std::to_string(static_cast<int>(static_cast<float>(rating) * factor));
    };
    carRatingText->text = std::to_string(rating);
    speedStats->text = share(1.5f);
    handlingStats->text = share(0.8f);
    massStats->text = share(0.5f);
    accelerationStats->text = share(1.2f);
}

void LevelWindow::ShowDifficulty(int rating) {
    const std::array languages{&difficultyTextRu, &difficultyTextEn, &difficultyTextTr, &difficultyTextPt,
                               &difficultyTextEs};
    // The language index counts in the order of this array, from 0 for Russian to 4 for Spanish.
    // An index outside it falls back to English.
    const auto* known = ItemAt(languages, currentLanguage->languageIndex);
    const DifficultyText& words = known ? **known : difficultyTextEn;
    // In the order of `Difficulty`.
    const std::array looks{std::pair(words.easy, greenDifficulty), std::pair(words.normal, yellowDifficulty),
                           std::pair(words.hard, orangeDifficulty), std::pair(words.veryHard, redDifficulty)};
    // A difficulty with no entry leaves the previous text and colour standing.
    if (const auto* look = ItemAt(looks, static_cast<int>(gameData->GetDifficulty(rating)))) {
        levelDifficultyText->text = look->first;
        levelDifficultyBG->color = look->second;
    }
}

}  // namespace skidline
