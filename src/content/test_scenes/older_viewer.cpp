/*
 * Builds a menu whose button opens the older garage viewer: a car preview beside a tabbed grid of
 * items. UICarsWindow sits on the viewer's root and drives it; the functions here create the
 * turntable, the tabs and the grid, give it references to them and route the clicks to its
 * methods. The preview is filmed by a separate camera outside the canvas and shown in the window
 * as a picture.
 */
#include "content/devtools/tool_widgets.h"
#include "content/test_scenes/test_scenes.h"
#include "content/vehicles/catalog.h"
#include "core/config/car_config.h"
#include "engine/render/camera.h"
#include "meta/older_viewer/ui_cars_window.h"
#include "meta/older_viewer/viewer_buttons.h"
#include "support/layers.h"

namespace skidline {
namespace {

using namespace kit;

constexpr Vec2 kItemSize{200, 180};

// Serves as the builder of shopButtonPrefab. The root itself becomes the button, so a press on the
// cell reaches SelectShopItem; the icon has no picture until the item is set up.
void BuildItem(SceneObject& root) {
    SetPlace(root, Sized(kItemSize.x, kItemSize.y));
    auto& item = root.Add<ShopButton>();
    MakeButton(root, palette::kCard).button.onClick.Subscribe(&item, &ShopButton::SelectShopItem);
    item.shopItemIcon = AddIcon(root, Stretch(14, 14, 10, 20), "");
    item.selectedImage = AddShape(root, "Selected", Stretch(), Shape::Frame, palette::kYellow).Object();
}

void AddTurntable(UICarsWindow& viewer, SceneObject& body) {
    SceneObject& studio =
        SceneObject::Create("Studio");  // Outside the canvas, whose scale it must not share.
    viewer.carForUISpawnPoint = studio.AddChild("Turntable");
    viewer.carForUISpawnPoint->SetLocalEuler({0, 110, 0});

    auto& camera = studio.AddChild("Camera").Add<Camera>();
    // The picture goes to the CameraImage below instead of the screen. The mask on the next line
    // admits the interface layer alone, so a car must be on that layer to appear in the preview.
    camera.drawsToScreen = false;
    camera.visibleLayers = MaskOf(Layers::kInterface);
    // The camera stands about 9.9 units from the point it looks at, where 28 degrees take in
    // roughly 4.9 units.
    camera.fieldOfView = 28;
    camera.Object().SetPosition({0, 3.2f, -9.5f});
    camera.Object().LookAt({0, 0.4f, 0});

    Image& well = AddWell(body, "Preview", Oriented(Stretch(0, 920, 0, 0), TopStrip(0, 600)));
    AddGroup(well, "Picture").Add<CameraImage>().camera = camera;
    AddTapArea(well, "Grip").onPress.Subscribe(&viewer, &UICarsWindow::StartRotatingCarUI);

    const ButtonParts card =
        MakeButton(AddGroup(well, "Car button", BottomLeft(14, 14, 130, 116)), palette::kCard);
    auto& carButton = card.Object().Add<CarUIButton>();
    carButton.carIcon = AddIcon(card, Stretch(12), "");
    // Reads the configuration from the template's prototype, so no car has to be placed in the
    // scene for the button.
    carButton.SetupButton(CarTemplate("Comet").Prototype().Require<CarConfig>());
    card.button.onClick.Subscribe(&carButton, &CarUIButton::ChooseCarButton);
}

void AddList(UICarsWindow& viewer, SceneObject& list) {
    const std::vector<ButtonParts> tabs =
        AddTabs(list, TopStrip(0, 110),
                {{"Cars", "car", ""}, {"Wheels", "wheel", ""}, {"Hoods", "hood", ""}, {"Roofs", "roof", ""}});
    // Links a tab to the viewer method that opens its list and returns the tab's face, which the
    // viewer keeps in order to colour the selected and the idle tabs.
    const auto bind = [&](const ButtonParts& tab, void (UICarsWindow::*open)()) -> Image& {
        tab.button.onClick.Subscribe(&viewer, open);
        return tab.face;
    };
    // The indices follow the order of the list given to AddTabs, so a tab inserted there shifts
    // the ones after it.
    viewer.openCarButtonButton = bind(tabs[0], &UICarsWindow::OpenCarsShop);
    viewer.openWheelsShopButton = bind(tabs[1], &UICarsWindow::OpenWheelsShop);
    viewer.openCapotCarPartsShopButton = bind(tabs[2], &UICarsWindow::OpenCapotCarPartsShop);
    viewer.openRoofCarPartsShopButton = bind(tabs[3], &UICarsWindow::OpenRoofCarPartsShop);
    viewer.buttonEnabled = kSelectedTab;
    viewer.buttonDisabled = kIdleTab;

    viewer.openedObjectsCountText = AddText(list, "Count", TopStrip(120, 60), "");
    viewer.shopButtonPrefab = {"Viewer item", BuildItem};
    // The grid begins 190 down: the tabs end at 110 and the count runs from 120 to 180, which
    // leaves a gap of 10. New items belong in the scrolled content, not in the frame around it.
    viewer.shopItemsWindow = AddScrollGrid(list, "Items", Stretch(0, 0, 190, 0), kItemSize, 16).content;
}

void BuildViewer(SceneObject& root) {
    const Window window =
        MakeWindow(root, {.title = "Garage", .size = Oriented<Vec2>({1800, 780}, {980, 1400})});
    auto& viewer = root.Add<UICarsWindow>();
    viewer.shopWindow = window.view;
    window.close->onClick.Subscribe(&viewer, &UICarsWindow::CloseWindowButton);
    AddTurntable(viewer, window.body);
    // On a tall screen the preview takes the top 600 and the list starts at 620, below it; on a
    // wide one they stand side by side.
    AddList(viewer, AddGroup(window.body, "List", Oriented(Stretch(820, 0, 0, 0), Stretch(0, 0, 620, 0))));
}

}  // namespace

void BuildOlderViewer() {
    SceneObject& canvas = AddCanvas("Older menu");
    canvas.Add<UIMeta>();
    AddBackdrop(canvas);
    Button& open =
        AddButton(canvas, "Open viewer", Sized(520, 150), "Garage", palette::kYellow, "car").button;
    auto& viewer = Instantiate({"Viewer", BuildViewer}, &canvas).Require<UICarsWindow>();
    open.onClick.Subscribe(&viewer, &UICarsWindow::OpenWindowButton);
}

}  // namespace skidline
