/*
 * Builds the parts of the car window that depend on the shown car: the upgrade cards, the level-up
 * block, and the offers to buy the car for money, diamonds or blueprints. AddUpgrades and
 * AddCarSale lay these blocks over the same area of the panel and store them in fields of
 * LevelWindow, so that it can switch between them. Presses call LevelWindow's methods, and its
 * redrawn event brings price colours and tutorial hints up to date with the car.
 */
#include "content/meta/car_window.h"
#include "core/data_controller.h"
#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "meta/level_window/level_window.h"
#include "meta/tutorial_script.h"

namespace skidline {

using namespace kit;

namespace {

// Eight pips of 27 with seven gaps of 4 take 244, which just fits the 250 wide row of the
// landscape card; a ninth would not.
constexpr int kPips = 8;

/// The panel above its ad offer.
Place AboveOffer() {
    return Stretch(22, 22, 22, 130);
}

void AddPips(LevelWindow::ImpCarButtonUI& upgrade, Node card) {
    RowLayout& row = AddRow(card, "Pips", Oriented(BottomLeft(126, 28, 250, 36), Bottom(0, 104, 280, 36)), 4);
    row.alignment.x = Oriented(0.0f, 0.5f);
    // The row and its pips are handed over separately, so the row can be hidden as a whole while
    // the pips are addressed one by one, from left to right.
    upgrade.imprProgressObject = row.Object();
    for (int i = 0; i < kPips; ++i) {
        Image& pip = AddShape(row, "Pip", Sized(27, 36), Shape::Rounded, kWhite);
        pip.sliceScale = 0.35f;
        upgrade.imprProgress.emplace_back(pip);
    }
}

/// The whole card is the button. Returns the hint that points at it.
SceneObject& AddUpgrade(LevelWindow& window, Node list, LevelWindow::ImpCarButtonUI& upgrade,
                        DataController::ImprType kind, const std::string& key, const std::string& art) {
    const ButtonParts card = MakeButton(
        AddGroup(list, "Upgrade " + art, Oriented(Sized(576, 138), Sized(316, 268))), palette::kPaper);
    card.button.pressedScale = 0.97f;
    // The kind is captured by value, as it is a parameter that is gone by the time of a press.
    card.button.onClick.Subscribe(&window, [&window, kind] { window.BuyImproovementButton(kind); });
    upgrade.uiButtonObject = card;
    AddIcon(card, Oriented(Left(16, 4, 100, 100), TopLeft(14, 16, 96, 96)), art);
    AddCaption(card, Oriented(TopLeft(126, 16, 250, 54), TopLeft(116, 34, 186, 60)), key,
               kBody.Dark().Left());
    AddPips(upgrade, card);

    // The price and the "MAX" mark share this corner, so only one of them should be active at a
    // time. Each is stored as an object of its own for that purpose.
    const Place corner = Oriented(Right(14, 3, 180, 96), Bottom(0, 18, 280, 80));
    Image& price = AddShape(card, "Price", corner, Shape::Button, palette::kGreen);
    upgrade.priceButton = price.Object();
    // Covers the whole price shape in grey, so it can be switched on without touching the green
    // beneath.
    upgrade.grayImage = AddShape(price, "Too dear", Stretch(), Shape::Button, palette::kGrey).Object();
    RowLayout& amount = AddRow(price, "Amount", Stretch(10, 10, 4, 14), 4);
    AddIcon(amount, Sized(46, 46), "coin");
    upgrade.priceText = AddText(amount, "Value", Sized(100, 56), "", kBody);
    // Limits the number to what the price shape has left. The row's insets take 20, the coin 46
    // and the gap 4, so subtracting 76 leaves 6 to spare: 104 of 180 in landscape and 204 of 280
    // in portrait.
    upgrade.priceText->Object().Add<LabelFitter>().maxWidth = corner.size.x - 76;

    Image& full = AddShape(card, "Full", corner, Shape::Rounded, window.blueBrightColor);
    AddCaption(full, Stretch(10), "MAX");
    upgrade.maxLevelButton = full.Object();

    // A child of the price, so the finger disappears with it once the upgrade is full.
    SceneObject& hint = AddGroup(price, "Hint", BottomRight(-34, -52, 90, 90));
    Bob(AddIcon(hint, Stretch(), "finger"), 8, 0.8f);
    return hint;
}

// Fills the same area as the upgrade cards and is stored as a view of its own, so that the window
// can show it in their place.
void AddNewLevelBlock(LevelWindow& window, SceneObject& panel) {
    View& block = AddView(panel, "New level", AboveOffer());
    window.buyNewLevelBlock = block;
    SceneObject& prize = AddGroup(block, "Prize", Oriented(Top(0, 10, 200, 200), Left(110, 0, 220, 220)));
    AddRays(prize, Stretch(-30));
    Pulse(AddIcon(prize, Stretch(20), "star"), 0.08f);
    AddCaption(block, Oriented(TopStrip(220, 70), TopRight(60, 20, 520, 80)), "Fully upgraded!", kHeading);

    const ButtonParts raise =
        AddButton(block, "Level up", Oriented(Bottom(0, 10, 460, 130), BottomRight(60, 20, 520, 130)),
                  "Level up", palette::kGreen, "upgrade");
    raise.button.clickSound = "level_up";
    raise.button.onClick.Subscribe(&window, &LevelWindow::IncreaseCarLevelButton);
}

/// What the panel says over a car's price, beside a padlock.
void AddSaleNote(Node parent, const std::string& key) {
    AddIcon(parent, Oriented(Top(0, 16, 150, 150), Left(110, 0, 190, 190)), "lock");
    AddCaption(parent, Oriented(TopStrip(176, 110, 20), TopRight(40, 10, 560, 110)), key, kBody.Wrapped());
}

// Keeps the centre fixed whatever the height, so that a thin bar and a tall button line up. In
// portrait a height of 130 starts at 10 and one of 68 at 41, and both are centred on 75; in
// landscape the centre is 80.
Place SaleButtonPlace(float height = 130) {
    return Oriented(Bottom(0, 75 - height / 2, 460, height), BottomRight(60, 80 - height / 2, 520, height));
}

/// A press either buys the car, which is celebrated, or is refused aloud.
void BindPurchase(LevelWindow& window, Button& button, void (LevelWindow::*buy)()) {
    // The usual click is silenced because the sound depends on the outcome, which is known only
    // after the attempt.
    button.clickSound.clear();
    button.onClick.Subscribe(&window, [&window, buy] {
        (window.*buy)();
        // The purchase returns nothing, so its result is read from the saved record afterwards.
        // The car in the shop must have a record, as the pointer is not checked.
        const bool bought =
            DataController::instance->savingsData.FindCar(window.CurrentCarIdInShop())->IsOwned();
        PlayInterfaceSound(bought ? "level_up" : "click_denied");
        if (bought) window.newLevelParticles->Play();
    });
}

BuyCarForResourcesButton& AddPriceOffer(LevelWindow& window, SceneObject& panel,
                                        BuyCarForResourcesButton::ResourceType resource) {
    const bool forMoney = resource == BuyCarForResourcesButton::ResourceType::money;
    SceneObject& block = AddGroup(panel, forMoney ? "For money" : "For diamonds", AboveOffer());
    AddSaleNote(block, "This car is for sale");
    const ButtonParts buy =
        AddPriceButton(block, "Buy car", SaleButtonPlace(), "Buy", forMoney ? "coin" : "diamond");
    BindPurchase(window, buy.button,
                 forMoney ? &LevelWindow::BuyCarForMoney : &LevelWindow::BuyCarForDiamonds);
    // Repaints the button at each redraw and changes only its colour, so an offer that is too dear
    // can still be pressed and refused with a sound. Having exactly the price is enough: 500 coins
    // for a price of 500 gives green. The capture binds to the face itself and not to the local
    // buy, which ends with this function.
    window.redrawn.Subscribe(&block, [&face = buy.face, forMoney](const CarData& car) {
        const SavingsForSDKs& record = DataController::instance->savingsData;
        const bool affordable = (forMoney ? record.money : record.diamonds) >= car.carSettingsData.carPrice;
        face.color = affordable ? palette::kGreen : palette::kGrey;
    });

    auto& offer = block.Add<BuyCarForResourcesButton>();
    offer.resource = resource;
    offer.carPriceForText = buy.value;
    return offer;
}

}  // namespace

void AddUpgrades(MetaScreen& screen, SceneObject& panel) {
    LevelWindow& window = screen.levelWindow;
    View& block = AddView(panel, "Upgrade list", AboveOffer());
    window.imprButtonsBlock = block;
    // Cards stand side by side in portrait, where they are narrow and tall, and under each other
    // in landscape, where they are wide.
    const Node list = IsPortrait() ? Node(AddRow(block, "Cards", Stretch(), 14))
                                   : Node(AddColumn(block, "Cards", Stretch(), 12));

    // The hints are the fingers that AddUpgrade returns, so the tutorial's three steps follow the
    // order of the cards: engine, nitro, handling.
    auto& hints = block.Object().Add<TutorialScript>();
    hints.tutorialStep1 =
        AddUpgrade(window, list, window.engineButton, DataController::kEngine, "Engine", "engine");
    hints.tutorialStep2 =
        AddUpgrade(window, list, window.nitroButton, DataController::kNitro, "Nitro", "nitro");
    hints.tutorialStep3 =
        AddUpgrade(window, list, window.handlingButton, DataController::kHandling, "Handling", "handling");
    // Ignores the car it is given and reads the data controller, which must exist at each redraw.
    window.redrawn.Subscribe(&hints,
                             [&hints](const CarData&) { hints.TutorialUpdateUI(*DataController::instance); });
    AddNewLevelBlock(window, panel);
}

void AddCarSale(MetaScreen& screen, SceneObject& panel) {
    LevelWindow& window = screen.levelWindow;
    // The window keeps lists of offers, and each gets a single entry here.
    window.buyCarForMoneyList = {AddPriceOffer(window, panel, BuyCarForResourcesButton::ResourceType::money)};
    window.buyCarForDiamondsList = {
        AddPriceOffer(window, panel, BuyCarForResourcesButton::ResourceType::diamonds)};

    // Shown while blueprints are still being gathered: a bar in place of the button, with the
    // component writing the fill and the text.
    View& collecting = AddView(panel, "Blueprints", AboveOffer(), View::Motion::None);
    AddSaleNote(collecting, "Collect blueprints to unlock this car");
    const ProgressBar bar = AddProgressBar(collecting, "Blueprint bar", SaleButtonPlace(68), palette::kBlue);
    AddIcon(bar, Left(-36, 0, 96, 96), "blueprint");
    auto& progress = collecting.Object().Add<BluePrintsProgress>();
    progress.carBlueprintsProgressSlider = bar.fill;
    progress.carPriceText = bar.text;
    window.carBlueprintsProgressList = {progress};

    // The counterpart for a full set of blueprints, with a button that goes through the same
    // BindPurchase as the priced offers and so gives the same sounds and particles.
    View& collected = AddView(panel, "For blueprints", AboveOffer());
    SceneObject& prize = AddGroup(collected, "Prize", Oriented(Top(0, 30, 240, 240), Left(110, 0, 220, 220)));
    AddRays(prize, Stretch(-30));
    Wobble(AddIcon(prize, Stretch(30), "blueprint"));
    const ButtonParts unlock = AddButton(collected, "Unlock car", SaleButtonPlace(), "Unlock");
    BindPurchase(window, unlock.button, &LevelWindow::BuyCarButton);
    window.buyCarButtons = {collected};
}

}  // namespace skidline
