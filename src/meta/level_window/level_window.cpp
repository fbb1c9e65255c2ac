/*
 * Opens and closes the car window, browses its cars and hands purchases to the meta controller.
 * Opening comes first, because it looks up the controllers that the other methods dereference. The
 * car on show is the shared state: browsing changes it, buying acts on it, and the redraw and the
 * preview read it. A finished action redraws directly or, for an upgrade, through the data-changed
 * event.
 */
#include "meta/level_window/level_window.h"

#include "core/data_controller.h"
#include "core/language_selector.h"
#include "core/loading_screen.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "engine/ui/view.h"
#include "meta/championship/new_meta_ui.h"
#include "meta/garage/car_customisation_window.h"
#include "meta/new_meta_controller.h"
#include "services/ads/ads_controller.h"
#include "vehicle/car_customization.h"

namespace skidline {

void LevelWindow::OpenWindowButton() {
    gameData = DataController::instance;
    metaController = Find<NewMetaController>();
    carCustomisationWindow = Find<CarCustomisationWindow>();
    adsController = Find<AdsController>();
    currentLanguage = Find<LanguageSelector>();

    // Each button gets its own copy of its price list, which the redraw indexes by the upgrade's
    // current level.
    const CarImp& prices = gameData->playerImprDatabase.root;
    engineButton.imprLevelList = prices.levelOfEngine;
    nitroButton.imprLevelList = prices.levelOfNitro;
    handlingButton.imprLevelList = prices.levelOfControl;

    HideLoadingOnAds();
    loadingShown = false;  // So that the next step shows a cool-down that is still running.
    Initialize();
    IsBonusLevel();
    levelWindow->Show();
    // Closing leaves the subscription in place, so it is dropped first; otherwise each reopening
    // would add another redraw per change.
    gameData->DataChanged.Unsubscribe(this, &LevelWindow::UpdateUI);
    gameData->DataChanged.Subscribe(this, &LevelWindow::UpdateUI);
    LoadingScreen::instance->ShowLoadingWindow(false);
}

void LevelWindow::Initialize() {
    initialized = true;
    carsInShopData = gameData->savingsData.carsData;
    // Fullest opening percentage first, then lowest rating. Cars at 100 percent rated 300 and 200
    // and one at 40 percent come out as 200, 300, then the 40 percent car. Only this list of
    // pointers is reordered, not the saved one.
    std::ranges::stable_sort(carsInShopData, [](const auto& a, const auto& b) {
        if (a->openingProcent != b->openingProcent) return a->openingProcent > b->openingProcent;
        return a->Rating() < b->Rating();
    });
    // Has to precede the calls below, since they redraw and build the preview from this car.
    currentCarInShop = gameData->GetCurrentCar();

    HideCustomisationWindowButton();
    InitUICar();
    UpdateUI();
    CustomisationWindowSwitcher();
    // A second loop left running would turn the stand twice per frame.
    carUIRotatingLoop.Stop();
    carUIRotatingLoop = StartSequence(TurnCar());
}

void LevelWindow::CloseWindowButton() {
    carUIRotatingLoop.Stop();
    if (uiCar) Destroy(uiCar->Object());
    carCustomisationWindow->CloseWindowButton();
    customisationWindowOpened = false;
    levelWindow->Hide();
    if (auto* browser = Find<NewMetaUI>()) browser->tournamentsView->Show();
}

void LevelWindow::IsBonusLevel() {
    const bool isBonus = gameData->savingsData.inBonusLevel;
    mainRaceButton->SetActive(!isBonus);
    bonusLevelRaceButton->SetActive(isBonus);
}

void LevelWindow::ChooseGameMode(std::string_view gameModeName) {
    metaController->ChooseGameMode(gameModeName);
}

void LevelWindow::PreviousCar() {
    Browse(-1);
}

void LevelWindow::NextCar() {
    Browse(1);
}

// Wraps at both ends. With 5 cars, a step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4, and a step
// of 1 from index 4 gives 0. Adding the count keeps the remainder from going negative. The list
// must not be empty.
void LevelWindow::Browse(int step) {
    const auto count = std::ssize(carsInShopData);
    const auto index = std::ranges::find(carsInShopData, currentCarInShop) - carsInShopData.begin();
    currentCarInShop = carsInShopData[(index + step + count) % count];
    UpdateUI();
    InitUICar();
}

const std::string& LevelWindow::CurrentCarIdInShop() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string kNone;
    return currentCarInShop ? currentCarInShop->id : kNone;
}

void LevelWindow::BuyCarButton() {
    metaController->BuyCarForTemplates(currentCarInShop->id);
    UpdateUI();
}

void LevelWindow::BuyCarForMoney() {
    metaController->BuyCarForMoney(currentCarInShop->id);
    UpdateUI();
}

void LevelWindow::BuyCarForDiamonds() {
    metaController->BuyCarForDiamonds(currentCarInShop->id);
    UpdateUI();
}

void LevelWindow::BuyImproovementButton(int imprType) {
    // A refused purchase ends here, with no effect played and no event raised.
    if (!metaController->BuyImproovement(imprType)) return;
    upgradeParticles->Play();
    gameData->DataChangedInvoke();
}

void LevelWindow::IncreaseCarLevelButton() {
    metaController->IncreaseCarLevel();
    UpdateUI();
    newLevelParticles->Play();
}

void LevelWindow::HideCustomisationWindowButton() {
    for (View* element : levelUIElemets) element->Show();
    carCustomisationWindow->CloseWindowButton();
    UpdateUI();
}

void LevelWindow::ShowCustomisationWindowButton() {
    for (View* element : levelUIElemets) element->Hide();
    carCustomisationWindow->OpenWindowButton();
    UpdateUI();
}

void LevelWindow::CustomisationWindowSwitcher() {
    customisationWindowOpened = true;
    ShowCustomisationWindowButton();
}

// Showing and hiding leave the flag alone, so it is flipped here before it picks the branch.
void LevelWindow::CustomisationWindowSwitcherOLD() {
    customisationWindowOpened = !customisationWindowOpened;
    if (customisationWindowOpened) {
        ShowCustomisationWindowButton();
    } else {
        HideCustomisationWindowButton();
    }
}

}  // namespace skidline
