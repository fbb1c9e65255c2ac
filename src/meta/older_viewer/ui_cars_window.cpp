/*
 * Shows owned cars and parts as a list of buttons, next to a preview of the current car on a
 * turntable. Opening the window builds the preview, fills the car tab and starts the `Turn` loop.
 * Each tab clears the list and recounts from zero while filling it, so the counters describe just
 * the tab on show. `Turn` reads `directionTouch` every frame, and dragging works solely by
 * changing that speed.
 */
#include "meta/older_viewer/ui_cars_window.h"

#include <fmt/format.h>

#include "core/data_controller.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "meta/older_viewer/viewer_buttons.h"
#include "meta/preview_car.h"
#include "vehicle/car_customization.h"

namespace skidline {
namespace {

// Negative, so the car turns against the sign of the drag: 3 pixels in a frame give -120
// degrees/s.
constexpr float kSpeedPerDraggedPixel = -40;
constexpr float kSpeedAfterDrag = 40;

}  // namespace

void UICarsWindow::OnStart() {
    gameData = DataController::instance;
}

void UICarsWindow::OpenWindowButton() {
    shopWindow->Show();
    Initialize();
}

void UICarsWindow::Initialize() {
    InitUICar();
    OpenCarsShop();
    // Opening an open window must not start a second loop, as two would turn the car twice as
    // fast.
    if (!carUIRotatingLoop) carUIRotatingLoop = StartSequence(Turn());
}

void UICarsWindow::CloseWindowButton() {
    ClearItems();
    shopWindow->Hide();
    RemoveUICar();
    carUIRotatingLoop.Stop();
}

void UICarsWindow::InitUICar() {
    RemoveUICar();
    const Ref config = gameData->carsDatabase.Find(gameData->GetCurrentCar()->id);
    uiCar = CreatePreviewCar(*config, *carForUISpawnPoint);
    InitUICarPart();
}

void UICarsWindow::InitUICarPart() {
    FitPreviewCar(*uiCar);
}

void UICarsWindow::RemoveUICar() {
    if (uiCar) Destroy(uiCar->Object());
}

void UICarsWindow::ChooseCarUI(std::string_view) {
    // Another car needs a new preview, whereas `ChooseCarPart` only fits the existing one again.
    InitUICar();
    RefreshMarkers();
}

void UICarsWindow::ChooseCarPart(std::string_view) {
    InitUICarPart();
    RefreshMarkers();
}

void UICarsWindow::RefreshMarkers() const {
    for (const Ref<ShopButton>& item : shopItemsInWindowList) item->IsCurrentShopItem();
}

void UICarsWindow::OpenCarsShop() {
    InitCarOrParts(true, {});
    // Read after the list is filled, because filling it does the counting. Three listed cars out
    // of twelve read "Opened 3/12".
    openedObjectsCountText->text =
        fmt::format("Opened {}/{}", openedCars, gameData->carsDatabase.carsConfigs.size());
    MarkTab(*openCarButtonButton);
}

void UICarsWindow::OpenWheelsShop() {
    OpenPartsTab(CarPartObjectType::WHEEL, *openWheelsShopButton);
}

void UICarsWindow::OpenCapotCarPartsShop() {
    OpenPartsTab(CarPartObjectType::CAPOT, *openCapotCarPartsShopButton);
}

void UICarsWindow::OpenRoofCarPartsShop() {
    OpenPartsTab(CarPartObjectType::ROOF, *openRoofCarPartsShopButton);
}

void UICarsWindow::OpenPartsTab(CarPartObjectType type, const Image& tab) {
    InitCarOrParts(false, type);
    // The total takes in parts not yet owned, but only those of this tab's type.
    const auto total = std::ranges::count(gameData->carPartsDatabase.carParts, type, &CarPart::carPartType);
    openedObjectsCountText->text = fmt::format("Открыто {}/{}", CounterOf(type), total);
    MarkTab(tab);
}

void UICarsWindow::MarkTab(const Image& tab) const {
    for (Image* each :
         {openCarButtonButton, openWheelsShopButton, openCapotCarPartsShopButton, openRoofCarPartsShopButton})
        each->color = each == &tab ? buttonEnabled : buttonDisabled;
}

void UICarsWindow::InitCarOrParts(bool cars, CarPartObjectType type) {
    ClearItems();
    const SavingsForSDKs& record = gameData->savingsData;
    const auto isOwned = [](const auto& progress) { return progress && progress->IsOwned(); };
    if (cars) {
        for (const Ref<CarConfig>& car : gameData->carsDatabase.carsConfigs) {
            // Default cars are listed even without an entry in the record; for the others, a
            // missing entry counts as not owned. Parts follow the same rule.
            if (!car->carSettings.isDefault && !isOwned(record.FindCar(car->id))) continue;
            ++openedCars;
            InitShopSection(car->id, car->carIcon, ShopButton::kCar);
        }
        return;
    }
    for (const Ref<CarPart>& part : gameData->carPartsDatabase.carParts) {
        if (part->carPartType != type) continue;
        if (!part->defaultCarPart && !isOwned(record.FindCarPart(part->id))) continue;
        ++CounterOf(type);
        InitShopSection(part->id, part->carPartIcon, ShopButton::kPart);
    }
}

void UICarsWindow::InitShopSection(const std::string& id, const Sprite& icon, int buttonType) {
    SceneObject& item = Instantiate(shopButtonPrefab, shopItemsWindow);
    item.name = "Item " + id;
    shopItemsInWindowList.emplace_back(item.Require<ShopButton>())->SetupButton(id, icon, buttonType);
}

void UICarsWindow::ClearItems() {
    // The member list is emptied before its objects are destroyed, so it never holds a button on
    // its way out.
    for (const Ref<ShopButton>& item : std::exchange(shopItemsInWindowList, {})) {
        item->Object().SetActive(false);  // Or the list would be laid out around it once more.
        Destroy(item->Object());
    }
    openedCars = openedWheels = openedCapotCarParts = openedRoofCarParts = 0;
}

int& UICarsWindow::CounterOf(CarPartObjectType type) {
    if (type == CarPartObjectType::WHEEL) return openedWheels;
    // Any type other than wheel or capot shares the roof counter.
    return type == CarPartObjectType::CAPOT ? openedCapotCarParts : openedRoofCarParts;
}

Sequence UICarsWindow::Turn() {
    while (shopWindow->Object().IsActive()) {
        // Scaled by frame time, so the speed does not depend on the frame rate: at 40 degrees/s, a
        // frame of 0.025 s turns the car by 1 degree.
        const Quat turn = AngleAxis(directionTouch * Time::Delta(), kUp);
        // Normalizing each frame keeps rounding errors from building up in the rotation.
        carForUISpawnPoint->SetRotation(glm::normalize(turn * carForUISpawnPoint->Rotation()));
        co_await NextFrame();
    }
}

void UICarsWindow::StartRotatingCarUI() {
    if (!carUIRotatingController) StartSequence(FollowDrag());
}

Sequence UICarsWindow::FollowDrag() {
    const std::vector<Touch>& touches = Input::Current().Touches();
    while (!touches.empty() && touches.front().phase != Touch::Phase::Ended) {
        theTouch = touches.front();
        // Only the first touch steers. A resting finger stops the car, while phases not handled
        // here keep the last speed.
        if (theTouch.phase == Touch::Phase::Moved) directionTouch = kSpeedPerDraggedPixel * theTouch.delta.x;
        if (theTouch.phase == Touch::Phase::Stationary) directionTouch = 0;
        co_await NextFrame();
    }
    // The idle turn resumes at a fixed speed, whatever the drag left behind.
    directionTouch = kSpeedAfterDrag;
}

}  // namespace skidline
