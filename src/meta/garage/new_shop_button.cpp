/*
 * Draws one item of the garage list and passes its press to the garage window. `SetupButton`
 * derives the icons, price and clickability once, from the opening type and progress, so a change
 * of ownership needs a newly set up button. Only the selection mark is refreshed later, by
 * comparing the stored id with the save.
 */
#include "meta/garage/new_shop_button.h"

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "meta/garage/car_customisation_window.h"
#include "meta/widgets/currency_counters.h"

namespace skidline {
namespace {

bool IsFitted(const DataController& hub, const std::string& partId) {
    const CarPartObjectType kind = Ref(hub.carPartsDatabase.Find(partId))->carPartType;
    const PlayerCustomizationConfig& worn = hub.savingsData.playerCustomization;
    // The order must follow `CarPartObjectType`, whose value is the index.
    const std::array byKind{&worn.wheelId, &worn.capotCarPartId, &worn.roofCarPartId};
    const std::string& fitted = *byKind.at(static_cast<size_t>(kind));
    // An empty id in the save means the default part of that kind is fitted.
    return partId == (fitted.empty() ? hub.GetDefaultCarPart(kind) : fitted);
}

}  // namespace

std::string ShortPrice(int price, CarPartOpeningType currency) {
    // 250 diamonds read "250". Longer prices lose the remainder: 12,500 reads "12k".
    if (currency == CarPartOpeningType::DIAMONDS && price < 1000) return std::to_string(price);
    return std::to_string(price / 1000) + "k";
}

void NewShopButton::SetupButton(const std::string& id, const Sprite& icon, ButtonType type,
                                CarPartOpeningType openingType, int price, bool canBuy, int openingProgress) {
    using enum CarPartOpeningType;
    // An owned item waits for nothing, so this one test removes its price, lock and ad icon
    // together.
    const auto awaits = [&](CarPartOpeningType way) {
        return openingProgress < kOwnedProcent && openingType == way;
    };
    const bool onSale = awaits(MONEY) || awaits(DIAMONDS);
    const bool tooDear = onSale && !canBuy;

    adsIcon->SetActive(awaits(ADS));
    buyForMoney->SetActive(onSale);
    lockImage->SetActive(tooDear || awaits(DAILY_REWARD));
    if (onSale) priceText->text = ShortPrice(price, openingType);
    if (awaits(DIAMONDS)) moneyIcon->Require<Image>().sprite = UIDiamonds::DiamondSprite();
    auto& button = Object().Require<Button>();
    // A part that is too dear loses its click sound but can still be pressed, unlike an unclaimed
    // daily reward, whose button is disabled.
    if (tooDear) button.clickSound.clear();
    if (awaits(DAILY_REWARD)) button.interactable = false;

    uICarsWindow = Find<CarCustomisationWindow>();
    shopItemIndex = id;
    Object().name = id;
    shopItemIcon->sprite = icon;
    buttonType = type;
    // Comes last because it reads the id and the type stored above.
    IsCurrentShopItem();
}

void NewShopButton::IsCurrentShopItem() {
    const DataController& hub = *DataController::instance;
    selectedImage->SetActive(buttonType == kCar ? hub.savingsData.currentCar == shopItemIndex
                                                : IsFitted(hub, shopItemIndex));
}

void NewShopButton::SelectShopItem() {
    if (buttonType == kCar) {
        uICarsWindow->ChooseCarUI(shopItemIndex);
    } else {
        uICarsWindow->ChooseCarPart(shopItemIndex);
    }
}

}  // namespace skidline
