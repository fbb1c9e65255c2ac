#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace skidline {

class Button;
class CarPart;
class DataController;
class Image;
class Label;
class LevelWindow;
class NewMetaController;
class NewShopButton;
class View;

/// The garage: four tabs in which the player picks one of their cars, and buys and fits wheels, hood and
/// roof.
class CarCustomisationWindow : public Component {
public:
    enum class CurrentShop { CARS, WHEELS, CAPOT, ROOF };

    struct ConfirmWindow {
        Ref<Button> buyCarPart, closeConfirmWindow;
        Ref<Image> carPartImage;
        Ref<Label> price;
    };

    Template shopItemUIButtonPrefab;  ///< Has a `NewShopButton`.
    Ref<Label> openedObjectsCountText;
    Ref<SceneObject> shopItemsWindow;  ///< The parent of the items.
    Ref<View> shopWindow;
    ConfirmWindow confirmWindow;
    Ref<View> confirmWindowView;
    Ref<Image> currencyInConfirmWindow;   ///< Starts with the picture of money.
    Color buttonEnabled, buttonDisabled;  ///< Tints of the open tab and of the others.
    Ref<Image> openCarButtonButton, openWheelsShopButton, openCapotCarPartsShopButton,
        openRoofCarPartsShopButton;

    /// Always on the wheels tab.
    void OpenWindowButton();
    void Initialize();
    void SetupConfirmWindow();
    void CloseWindowButton();
    /// Rebuilds an open part tab if its locks or its prizes may have changed.
    void UpdateWindow();

    void OpenCarsShop() { OpenShop(CurrentShop::CARS); }
    void OpenWheelsShop() { OpenShop(CurrentShop::WHEELS); }
    void OpenCapotCarPartsShop() { OpenShop(CurrentShop::CAPOT); }
    void OpenRoofCarPartsShop() { OpenShop(CurrentShop::ROOF); }
    /// Lists the player's cars, or else the parts of that kind that are owned or on offer.
    void InitCarOrParts(bool isCars, CarPartObjectType kind);
    void InitShopSection(SceneObject& parent, const CarPart& part);

    void ChooseCarUI(const std::string& carId);
    /// Fits the part, or offers it if it is on sale.
    void ChooseCarPart(const std::string& partId);
    void OpenConfirmWindow(const std::string& partId);
    void CloseConfirmWindow();
    void BuyCarPart(const std::string& partId);
    /// Ignores any placement but the id of a part that is sold for an ad.
    void ReceivePartForAds(const std::string& placement);

private:
    void OnCreate() override;

    void OpenShop(CurrentShop shop);
    int& ListedCount(CurrentShop shop);
    NewShopButton& AddItem(SceneObject& parent);
    void ClearItems();
    void RefreshMarkers() const;
    void ShowAndFit(const CarPart& part);
    const CarPart& PartOf(const std::string& partId) const;
    int OpeningProcentOf(const CarPart& part) const;
    bool CanPayFor(const CarPart& part) const;

    Ref<DataController> gameData;
    Ref<NewMetaController> metaController;
    Ref<LevelWindow> levelWindow;
    std::vector<Ref<NewShopButton>> shopItemsInWindowList;
    int openedWheels = 0, openedCapotCarParts = 0, openedRoofCarParts = 0, openedCars = 0;
    Sprite money;
    CurrentShop currentShop = CurrentShop::CARS;
    int moneyBeforeUpdate = 0;
    int diamondsBeforeUpdate = 0;
    long partsBeforeUpdate = 0;  ///< Owned ones.
};

}  // namespace skidline
