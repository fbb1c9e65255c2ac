/*
 * Builds the garage's tabs from the databases and the save, and carries out what a press on an
 * item asks for. `OpenShop` is the one place that rebuilds the list, its count and the tab colours
 * together. Items call back into `ChooseCarUI` or `ChooseCarPart`, and the latter fits a part,
 * asks to confirm a price or starts an ad. Once a part is obtained, `ShowAndFit` rebuilds its tab
 * and goes through `ChooseCarPart` again to fit it. `OnCreate` sets the references that all of
 * this relies on.
 */
#include "meta/garage/car_customisation_window.h"

#include <fmt/format.h>

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "meta/garage/new_shop_button.h"
#include "meta/level_window/level_window.h"
#include "meta/new_meta_controller.h"
#include "meta/widgets/currency_counters.h"
#include "services/ads/ads_controller.h"

namespace skidline {
namespace {

using enum CarPartOpeningType;
using Shop = CarCustomisationWindow::CurrentShop;

constexpr int kMoneyForAnyPart = 50'000;

// The part tabs follow the cars in the order of the part kinds.
Shop ShopOf(CarPartObjectType kind) {
    return static_cast<Shop>(static_cast<int>(kind) + 1);
}
// `OpenShop` also asks this for the cars tab, which would give -1. The clamp turns that into the
// first kind, and the cars branches ignore it.
CarPartObjectType KindOf(Shop shop) {
    return static_cast<CarPartObjectType>(std::max(static_cast<int>(shop) - 1, 0));
}

bool HasPrice(const CarPart& part) {
    return part.carOpneningType == MONEY || part.carOpneningType == DIAMONDS;
}

}  // namespace

void CarCustomisationWindow::OnCreate() {
    gameData = DataController::instance;
    metaController = Find<NewMetaController>();
    levelWindow = Find<LevelWindow>();
    // `OpenConfirmWindow` may replace this picture with a diamond, so the original is kept here to
    // be put back for parts that cost money.
    money = currencyInConfirmWindow->sprite;
}

void CarCustomisationWindow::OpenWindowButton() {
    shopWindow->Show();
    Initialize();
}

void CarCustomisationWindow::Initialize() {
    SetupConfirmWindow();
    OpenWheelsShop();
}

void CarCustomisationWindow::SetupConfirmWindow() {
    Event<>& onClose = confirmWindow.closeConfirmWindow->onClick;
    // This runs at each opening of the window. Removing the earlier subscription first keeps the
    // handlers from piling up.
    onClose.Unsubscribe(this);
    onClose.Subscribe(this, &CarCustomisationWindow::CloseConfirmWindow);
}

void CarCustomisationWindow::CloseWindowButton() {
    ClearItems();
    shopWindow->Hide();
}

void CarCustomisationWindow::UpdateWindow() {
    const SavingsForSDKs& record = gameData->savingsData;
    // A change of money matters only if the balance was or is below the limit, which relies on no
    // part costing more than that in money. Going from 80,000 to 60,000 changes no lock, while
    // going from 60,000 to 40,000 may.
    const bool moneyMatters =
        record.money != moneyBeforeUpdate && std::min(record.money, moneyBeforeUpdate) < kMoneyForAnyPart;
    const long parts = std::ranges::count_if(record.carPartsData, &CarPartData::IsOwned);
    if (!moneyMatters && record.diamonds == diamondsBeforeUpdate && parts == partsBeforeUpdate) return;
    partsBeforeUpdate = parts;
    moneyBeforeUpdate = record.money;
    diamondsBeforeUpdate = record.diamonds;
    // The cars tab shows no prices or locks, so it is not rebuilt. It is also the initial value,
    // so nothing is built here before a part tab has been opened.
    if (currentShop != Shop::CARS) OpenShop(currentShop);
}

void CarCustomisationWindow::OpenShop(Shop shop) {
    const bool isCars = shop == Shop::CARS;
    InitCarOrParts(isCars, KindOf(shop));
    const auto total =
        isCars ? std::ssize(gameData->carsDatabase.carsConfigs)
               : std::ranges::count(gameData->carPartsDatabase.carParts, KindOf(shop), &CarPart::carPartType);
    // The first number counts the listed items, not the owned ones, and is ready only after
    // `InitCarOrParts`. Ten wheels with three of them held back as unwon prizes read "7/10".
    openedObjectsCountText->text = fmt::format("{}/{}", ListedCount(shop), total);

    // The order must follow `CurrentShop`, whose value is the index. The counters in `ListedCount`
    // depend on the same order.
    const std::array tabs{openCarButtonButton, openWheelsShopButton, openCapotCarPartsShopButton,
                          openRoofCarPartsShopButton};
    for (Image* tab : tabs) tab->color = buttonDisabled;
    tabs.at(static_cast<size_t>(shop))->color = buttonEnabled;
    currentShop = shop;
}

int& CarCustomisationWindow::ListedCount(Shop shop) {
    const std::array counts{&openedCars, &openedWheels, &openedCapotCarParts, &openedRoofCarParts};
    return *counts.at(static_cast<size_t>(shop));
}

void CarCustomisationWindow::InitCarOrParts(bool isCars, CarPartObjectType kind) {
    ClearItems();
    if (isCars) {
        for (const CarConfig* car : gameData->carsDatabase.carsConfigs) {
            // A default car is listed even if the save does not have it as owned.
            if (!gameData->savingsData.FindCar(car->id)->IsOwned() && !car->carSettings.isDefault) continue;
            ++openedCars;
            // `OTHER` matches none of the ways an item can wait to be opened, so a car gets no
            // price, lock or ad icon whatever the progress.
            AddItem(*shopItemsWindow)
                .SetupButton(car->id, car->carIcon, NewShopButton::kCar, OTHER, 0, false, 0);
        }
        return;
    }
    for (const CarPart* part : gameData->carPartsDatabase.carParts) {
        const bool isPrize = part->carOpneningType == LOOTBOX || part->carOpneningType == DAILY_REWARD;
        // Prizes from loot boxes and daily rewards stay off the list until they are won, unless
        // they are default parts. Parts for money, diamonds or ads are listed whether owned or
        // not.
        const bool isSecret = isPrize && !part->defaultCarPart && OpeningProcentOf(*part) < kOwnedProcent;
        if (part->carPartType != kind || isSecret) continue;
        InitShopSection(*shopItemsWindow, *part);
        ++ListedCount(ShopOf(kind));
    }
}

void CarCustomisationWindow::InitShopSection(SceneObject& parent, const CarPart& part) {
    AddItem(parent).SetupButton(part.id, part.carPartIcon, NewShopButton::kPart, part.carOpneningType,
                                part.price, CanPayFor(part), OpeningProcentOf(part));
}

NewShopButton& CarCustomisationWindow::AddItem(SceneObject& parent) {
    // Returns the button itself and not its list entry, so the reference stays good when the list
    // grows.
    return *shopItemsInWindowList.emplace_back(
        Instantiate(shopItemUIButtonPrefab, &parent).Require<NewShopButton>());
}

void CarCustomisationWindow::ClearItems() {
    // The member list is emptied before the first item is destroyed, so it never holds an item
    // that is on its way out.
    for (NewShopButton* item : std::exchange(shopItemsInWindowList, {})) {
        if (!item) continue;
        item->Object().SetActive(false);  // Or it would keep its cell for this frame.
        Destroy(item->Object());
    }
    // The counters describe the list and are reset with it, or each rebuild would add to the last
    // count.
    openedCars = openedWheels = openedCapotCarParts = openedRoofCarParts = 0;
}

void CarCustomisationWindow::RefreshMarkers() const {
    for (const auto& item : shopItemsInWindowList) item->IsCurrentShopItem();
}

void CarCustomisationWindow::ChooseCarUI(const std::string& carId) {
    // The choice goes first, because the markers compare the items with the current car in the
    // save.
    metaController->ChooseCar(carId);
    levelWindow->SetCurrentCarInShop(gameData->savingsData.FindCar(carId));
    levelWindow->InitUICar();
    levelWindow->UpdateUI();
    RefreshMarkers();
}

void CarCustomisationWindow::ChooseCarPart(const std::string& partId) {
    const CarPart& part = PartOf(partId);
    const bool owned = OpeningProcentOf(part) >= kOwnedProcent;
    if (!owned && HasPrice(part)) {
        // Pressing a part that is too dear does nothing.
        if (CanPayFor(part)) OpenConfirmWindow(partId);
    } else if (!owned && part.carOpneningType == ADS) {
        // The part's id serves as the ad's placement, which is what `ReceivePartForAds` looks up.
        Ref(Find<AdsController>())->ShowRewardedAds(partId);
    } else {
        metaController->ChooseCarPart(partId);
        levelWindow->InitUICarPart();
        RefreshMarkers();
    }
}

void CarCustomisationWindow::OpenConfirmWindow(const std::string& partId) {
    const CarPart& part = PartOf(partId);
    confirmWindow.price->text = std::to_string(part.price);
    confirmWindow.carPartImage->sprite = part.carPartIcon;
    currencyInConfirmWindow->sprite = part.carOpneningType == DIAMONDS ? UIDiamonds::DiamondSprite() : money;
    // Each subscription is bound to one part, so without clearing, one press would also buy the
    // parts looked at earlier. The id is captured by value because the press comes after this call
    // has returned.
    confirmWindow.buyCarPart->onClick.Clear();
    confirmWindow.buyCarPart->onClick.Subscribe(this, [this, partId] { BuyCarPart(partId); });
    confirmWindowView->Show();
}

void CarCustomisationWindow::CloseConfirmWindow() {
    confirmWindowView->Hide();
}

void CarCustomisationWindow::BuyCarPart(const std::string& partId) {
    const CarPart* part = gameData->carPartsDatabase.Find(partId);
    // The hub charges whatever it is asked to, also for a part that is owned already.
    if (part && OpeningProcentOf(*part) < kOwnedProcent && CanPayFor(*part)) {
        // Ownership and balance were checked again just above, since either may have changed while
        // the window was open. The window closes even if the purchase is refused.
        metaController->BuyCarPart(partId);
        levelWindow->UpdateUI();
        if (HasPrice(*part)) ShowAndFit(*part);
    }
    CloseConfirmWindow();
}

void CarCustomisationWindow::ReceivePartForAds(const std::string& placement) {
    const CarPart* part = gameData->carPartsDatabase.Find(placement);
    if (!part || part->carOpneningType != ADS) return;
    metaController->BuyCarPartForAds(part->id);
    ShowAndFit(*part);
}

void CarCustomisationWindow::ShowAndFit(const CarPart& part) {
    // The rebuild replaces the buttons, so the new ones are drawn from the part's state after the
    // purchase. `part` belongs to the database and outlives them.
    OpenShop(ShopOf(part.carPartType));
    ChooseCarPart(part.id);
}

const CarPart& CarCustomisationWindow::PartOf(const std::string& partId) const {
    return *Ref(gameData->carPartsDatabase.Find(partId));
}

int CarCustomisationWindow::OpeningProcentOf(const CarPart& part) const {
    return gameData->savingsData.FindCarPart(part.id)->openingProcent;
}

bool CarCustomisationWindow::CanPayFor(const CarPart& part) const {
    // Anything not sold for money is compared with the diamonds. `InitShopSection` asks for every
    // part, but the button uses the answer only for those with a price.
    return part.carOpneningType == MONEY ? gameData->IsEnoughtMoney(part.price)
                                         : gameData->IsEnoughtDiamonds(part.price);
}

}  // namespace skidline
