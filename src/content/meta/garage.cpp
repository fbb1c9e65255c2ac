/*
 * Builds the garage shop, where the player browses cars and parts by tab and confirms a purchase
 * in a separate window. CarCustomisationWindow drives it all: it gets the tabs, the container for
 * items, a template to fill that container from and the widgets of the confirmation. The shop also
 * creates a money offer and leaves it in LevelWindow, for AddOffers to bind later.
 */
#include "content/meta/car_window.h"
#include "meta/garage/car_customisation_window.h"
#include "meta/garage/new_shop_button.h"
#include "meta/level_window/level_window.h"

namespace skidline {

using namespace kit;

namespace {

// Three columns with gaps of 8 need 544, and the landscape panel leaves 620 - 44 = 576.
constexpr Vec2 kItemSize{176, 176};

void BuildItem(SceneObject& root) {
    SetPlace(root, Sized(kItemSize.x, kItemSize.y));
    auto& item = root.Add<NewShopButton>();
    MakeButton(root, palette::kCard).button.onClick.Subscribe(&item, &NewShopButton::SelectShopItem);
    item.shopItemIcon = AddIcon(root, Stretch(12, 12, 8, 26), "");

    Image& marker = AddShape(root, "Selected", Stretch(), Shape::Frame, palette::kYellow);
    AddIcon(marker, TopRight(4, 4, 56, 56), "tick");
    item.selectedImage = marker.Object();
    item.lockImage = AddIcon(root, TopRight(8, 8, 50, 50), "lock").Object();

    // The ad mark and the price below lie on the same strip at the bottom of the item, so only one
    // of them should show at a time.
    Image& video = AddShape(root, "For an ad", BottomStrip(14, 48, 14), Shape::Pill, palette::kPurple);
    AddIcon(video, Sized(54, 54), "ad");
    item.adsIcon = video.Object();

    const Counter price = AddCounter(root, "Price", Bottom(0, 14, 146, 48), "coin");
    item.buyForMoney = price.Object();
    item.moneyIcon = price.icon.Object();
    item.priceText = price.value;
}

void AddConfirmation(CarCustomisationWindow& garage, SceneObject& layer) {
    // Goes on the window layer rather than inside the shop, so it lies over the whole home screen.
    const Window window = AddWindow(layer, "Confirm part", {.title = "Buy this part?", .size = {760, 680}});
    AddRays(window.body, Top(0, -30, 440, 440));
    garage.confirmWindow.carPartImage = AddIcon(window.body, Top(0, 20, 340, 340), "");
    const ButtonParts buy = AddPriceButton(window.body, "Buy part", Bottom(0, 0, 440, 150), "Buy");
    buy.button.clickSound = "buy";
    garage.confirmWindow.buyCarPart = buy;
    garage.confirmWindow.price = buy.value;
    // Closing is not bound here: the button is handed to the garage along with the buy button.
    garage.confirmWindow.closeConfirmWindow = window.close;
    garage.currencyInConfirmWindow = buy.icon;
    garage.confirmWindowView = window.view;
}

}  // namespace

void AddGarage(MetaScreen& screen, SceneObject& panel) {
    using Garage = CarCustomisationWindow;
    View& view = AddView(panel, "Garage shop", Stretch(22, 22, 20, 26), View::Motion::Fade);
    auto& garage = view.Object().Add<Garage>();
    garage.shopWindow = view;
    garage.shopItemUIButtonPrefab = Template("Garage item", BuildItem);
    garage.buttonEnabled = kSelectedTab;
    garage.buttonDisabled = kIdleTab;

    const auto tabs =
        AddTabs(view, TopStrip(0, 84, -5),
                {{"Cars", "car", ""}, {"Wheels", "wheel", ""}, {"Hoods", "hood", ""}, {"Roofs", "roof", ""}});
    // Connects a tab to its opener, enlarges its icon and returns the face, the part that carries
    // the tab's colour.
    const auto bind = [&](const ButtonParts& tab, void (Garage::*open)()) -> Image& {
        tab.button.onClick.Subscribe(&garage, open);
        SetPlace(*tab.icon, Stretch(0, 0, 0, 10));
        return tab.face;
    };
    garage.openCarButtonButton = bind(tabs[0], &Garage::OpenCarsShop);
    garage.openWheelsShopButton = bind(tabs[1], &Garage::OpenWheelsShop);
    garage.openCapotCarPartsShopButton = bind(tabs[2], &Garage::OpenCapotCarPartsShop);
    garage.openRoofCarPartsShopButton = bind(tabs[3], &Garage::OpenRoofCarPartsShop);

    // Leaves 88 at the top for the tabs, which are 84 high, and 84 at the bottom for the ad offer,
    // which ends at 82.
    const Place shelf = Stretch(0, 0, 88, 84);
    // In portrait the shelf is 420 - 46 - 172 = 202 high, enough for one row of 176, so it scrolls
    // sideways. In landscape it is 372 high and shows two rows, which take 360.
    garage.shopItemsWindow = (IsPortrait() ? AddScrollRow(view, "Items", shelf, 8)
                                           : AddScrollGrid(view, "Items", shelf, kItemSize, 8, 3))
                                 .content;
    garage.openedObjectsCountText = AddCounter(view, "Listed", BottomLeft(6, 10, 190, 60), "wrench").value;
    screen.levelWindow.moneyForAdsUpgrade =
        AddAdOffer(view, "Money for parts", BottomRight(0, -2, 300, 84), "coin");
    AddConfirmation(garage, screen.windows);
}

}  // namespace skidline
