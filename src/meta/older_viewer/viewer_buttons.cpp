/*
 * Buttons of the garage list: each holds an item's id, marks itself when the record has that item
 * in use, and passes taps to the window. The window calls `IsCurrentShopItem` again after a choice
 * to refresh the marks.
 */
#include "meta/older_viewer/viewer_buttons.h"

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "meta/older_viewer/ui_cars_window.h"

namespace skidline {
namespace {

const std::string& FittedId(const PlayerCustomizationConfig& fitted, CarPartObjectType type) {
    if (type == CarPartObjectType::WHEEL) return fitted.wheelId;
    // Every type besides wheel and capot reads the roof slot.
    return type == CarPartObjectType::CAPOT ? fitted.capotCarPartId : fitted.roofCarPartId;
}

}  // namespace

void ShopButton::SetupButton(std::string _shopItemID, const Sprite& _shopItemIcon, int _buttonType) {
    uICarsWindow = Find<UICarsWindow>();
    shopItemIndex = std::move(_shopItemID);
    shopItemIcon->sprite = _shopItemIcon;
    buttonType = _buttonType;
    // Comes last, as it reads the id and type set above.
    IsCurrentShopItem();
}

void ShopButton::IsCurrentShopItem() {
    const DataController& hub = *DataController::instance;
    if (buttonType == kCar) return selectedImage->SetActive(hub.savingsData.currentCar == shopItemIndex);

    const CarPart* part = hub.carPartsDatabase.Find(shopItemIndex);
    // A part is compared with its own type's slot only, and an id missing from the database leaves
    // the mark off.
    selectedImage->SetActive(part && FittedId(hub.savingsData.playerCustomization, part->carPartType) ==
                                         shopItemIndex);
}

void ShopButton::SelectShopItem() {
    if (buttonType == kCar) return uICarsWindow->ChooseCarUI(shopItemIndex);
    uICarsWindow->ChooseCarPart(shopItemIndex);
}

void CarUIButton::SetupButton(const CarConfig& carConfig) {
    carId = carConfig.id;
    carIcon->sprite = carConfig.carIcon;
}

void CarUIButton::ChooseCarButton() {
    // The window is looked up at each tap, so `SetupButton` needs to store only the id.
    Ref(Find<UICarsWindow>())->ChooseCarUI(carId);
}

}  // namespace skidline
