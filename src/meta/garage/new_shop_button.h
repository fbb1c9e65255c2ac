#pragma once

#include <string>

#include "core/enums.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace skidline {

class CarCustomisationWindow;
class Image;
class Label;

/// A price as an item shows it: money always in whole thousands, diamonds from a thousand on.
std::string ShortPrice(int price, CarPartOpeningType currency);

/// One car or part in the garage's list. Its object also has the `Button`.
class NewShopButton : public Component {
public:
    enum ButtonType { kCar, kPart };

    Ref<Image> shopItemIcon;
    Ref<SceneObject> selectedImage;  ///< Marks the current car or the fitted part.
    Ref<SceneObject> adsIcon;
    Ref<SceneObject> moneyIcon;  ///< Has the `Image` of the price's currency.
    Ref<SceneObject> lockImage;
    Ref<SceneObject> buyForMoney;  ///< The price block.
    Ref<Label> priceText;

    void SetupButton(const std::string& id, const Sprite& icon, ButtonType type,
                     CarPartOpeningType openingType, int price, bool canBuy, int openingProgress);
    /// Refreshes the marker.
    void IsCurrentShopItem();
    void SelectShopItem();

private:
    Ref<CarCustomisationWindow> uICarsWindow;
    std::string shopItemIndex;  ///< The car's or part's id.
    ButtonType buttonType = kCar;
};

}  // namespace skidline
