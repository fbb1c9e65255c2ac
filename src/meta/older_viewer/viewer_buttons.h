#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skidline {

class CarConfig;
class Image;
class UICarsWindow;

/// A car or a part in the earlier garage's list.
class ShopButton : public Component {
public:
    static constexpr int kCar = 0, kPart = 1;

    Ref<Image> shopItemIcon;
    Ref<SceneObject> selectedImage;

    void SetupButton(std::string _shopItemID, const Sprite& _shopItemIcon, int _buttonType);
    /// Shows the marker exactly when the player record names this item.
    void IsCurrentShopItem();
    void SelectShopItem();

private:
    Ref<UICarsWindow> uICarsWindow;
    std::string shopItemIndex;
    int buttonType = kCar;
};

/// Asks the earlier garage to show a car.
class CarUIButton : public Component {
public:
    Ref<Image> carIcon;
    std::string carId;
    bool isCarOpen = false;  ///< Not read.

    void SetupButton(const CarConfig& carConfig);
    void ChooseCarButton();
};

}  // namespace skidline
