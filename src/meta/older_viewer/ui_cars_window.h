#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class CarCustomization;
class DataController;
class Image;
class Label;
class ShopButton;
class View;
struct Sprite;

/// The earlier garage: lists the owned cars and parts by tab, beside the current car on a turntable.
/// It sells nothing, and a choice stores nothing.
class UICarsWindow : public Component {
public:
    Ref<View> shopWindow;
    Template shopButtonPrefab;  ///< Has a `ShopButton`.
    Ref<SceneObject> shopItemsWindow;
    Ref<Label> openedObjectsCountText;
    Ref<SceneObject> carForUISpawnPoint;
    float directionTouch = 40;  ///< The turntable's speed, degrees/s.

    Ref<Image> openCarButtonButton, openWheelsShopButton, openCapotCarPartsShopButton,
        openRoofCarPartsShopButton;
    Color buttonEnabled, buttonDisabled;

    void OpenWindowButton();
    void CloseWindowButton();
    void OpenCarsShop();
    void OpenWheelsShop();
    void OpenCapotCarPartsShop();
    void OpenRoofCarPartsShop();
    /// Lets the finger that is down turn the car until it lifts.
    void StartRotatingCarUI();

    // Both only show the record's car and parts again.
    void ChooseCarUI(std::string_view carId);
    void ChooseCarPart(std::string_view carPartIndex);

private:
    void OnStart() override;
    void Initialize();
    void InitUICar();
    void InitUICarPart();
    void RemoveUICar();
    void InitCarOrParts(bool cars, CarPartObjectType type);
    void InitShopSection(const std::string& id, const Sprite& icon, int buttonType);
    void ClearItems();
    void OpenPartsTab(CarPartObjectType type, const Image& tab);
    void MarkTab(const Image& tab) const;
    void RefreshMarkers() const;
    int& CounterOf(CarPartObjectType type);
    Sequence Turn();
    Sequence FollowDrag();

    Ref<DataController> gameData;
    Ref<CarCustomization> uiCar;
    std::vector<Ref<ShopButton>> shopItemsInWindowList;
    int openedCars = 0, openedWheels = 0, openedCapotCarParts = 0, openedRoofCarParts = 0;
    SequenceHandle carUIRotatingLoop;
    SequenceHandle carUIRotatingController;  ///< Never set.
    Touch theTouch;
};

/// The earlier menu's own component; it does nothing.
class UIMeta : public Component {};

}  // namespace skidline
