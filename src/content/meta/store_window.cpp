/*
 * Builds the store window with three product cards and a shower of coins for money that arrives
 * while it is open. AddProduct makes the common card and returns its parts, so that callers add
 * the picture and the purchase action. Money packs buy through IAPControl, while the ad removal
 * goes through its own component. PurchaseCheer isn't tied to the buttons: it watches the saved
 * balance and reacts to a rise.
 */
#include "content/meta/store_window.h"

#include "content/meta/meta_screen.h"
#include "content/rewards/reward_particles.h"
#include "core/data_controller.h"
#include "engine/audio/audio.h"
#include "services/store/iap_control.h"
#include "services/store/store_buttons.h"

namespace skidline {

using namespace kit;

namespace {

/// Showers coins on the counter when money arrives while the store is open.
class PurchaseCheer : public Component {
public:
    Ref<View> store;
    Ref<RewardParticlesController> coins;

private:
    void OnStart() override {
        // The starting balance is the baseline, so money the player already has doesn't count as a
        // gain.
        knownMoney = DataController::instance->savingsData.money;
        DataController::instance->DataChanged.Subscribe(this, &PurchaseCheer::Cheer);
    }

    void Cheer() {
        // The baseline moves before either early return. Spending from 500 to 300 is silent but
        // remembered, so a later rise to 100,300 is seen as a gain. Money that arrives while the
        // store is closed is absorbed in the same way and isn't cheered later.
        const int before = std::exchange(knownMoney, DataController::instance->savingsData.money);
        if (knownMoney <= before || !store->IsShown()) return;
        PlayInterfaceSound("buy");
        coins->CheckState();
    }

    int knownMoney = 0;
};

// References to parts that belong to the scene; this only carries them from AddProduct to its
// caller.
struct Product {
    SceneObject& card;
    SceneObject& picture;  ///< Empty, 300 x 300.
    Button& buy;
};

/// An upright card, or in portrait a row.
Product AddProduct(Node shelf, const char* id, const std::string& title, Color color) {
    SceneObject& card = AddCard(shelf, id, Oriented(Sized(420, 580), Sized(840, 340)), color).Object();
    SceneObject& picture = AddGroup(card, "Picture", Oriented(Top(0, 104, 300, 300), Left(30, 6, 300, 300)));
    AddRays(picture, Stretch());
    AddCaption(card, Oriented(TopStrip(24, 76, 24), TopRight(36, 44, 450, 84)), title, kHeading);

    const ButtonParts buy =
        AddButton(card, "Buy", Oriented(Bottom(0, 36, 350, 126), BottomRight(60, 52, 400, 136)), "");
    // Holds the place of the price; the label is handed to BuyInAppButton below.
    buy.label->text = "...";
    auto& price = card.Add<BuyInAppButton>();
    price._id = id;
    price._price = buy.label;
    return {card, picture, buy.button};
}

SceneObject& AddMoneyPack(Node shelf, const char* id, const std::string& title, Color color) {
    const Product pack = AddProduct(shelf, id, title, color);
    // The handler keeps the pointer, not a copy of the text, so the id must outlive the button.
    // The callers pass constants of IAPControl.
    pack.buy.onClick.Subscribe([id] { IAPControl::Instance->Purchasing(id); });
    return pack.picture;
}

}  // namespace

void AddStore(MetaScreen& screen) {
    const Window window = AddWindow(screen.windows, "Store window",
                                    {.title = "Store", .size = Oriented<Vec2>({1420, 730}, {940, 1220})});
    window.HideOnClose();
    screen.storeButton.button.onClick.Subscribe(&window.view, &View::Show);
    // Three cards and two gaps of 24 need 1308 of the 1420 width as a row, or 1068 of the 1220
    // height as a column. A fourth card would fit neither.
    const Node shelf = IsPortrait() ? Node(AddColumn(window.body, "Shelf", Stretch(), 24))
                                    : Node(AddRow(window.body, "Shelf", Stretch(), 24));

    const Product noAds = AddProduct(shelf, IAPControl::NoAdsId, "No ads", palette::kPurple);
    AddIcon(noAds.picture, Sized(220, 220), "no_ads");
    // NoAdsButton sits on the card itself and is also the handler's owner.
    noAds.buy.onClick.Subscribe(&noAds.card.Add<NoAdsButton>(), &NoAdsButton::PurchaseNoAds);

    SceneObject& pile = AddMoneyPack(shelf, IAPControl::HundredMoney, "100,000 coins", palette::kCard);
    AddIcon(pile, Sized(220, 220), "coin_pile");

    SceneObject& hoard = AddMoneyPack(shelf, IAPControl::FiveHundredMoney, "500,000 coins", palette::kOrange);
    AddIcon(hoard, Center(0, 20, 240, 240), "chest_legendary_open");
    for (const float x : {-92.0f, 92.0f}) AddIcon(hoard, Center(x, -66, 130, 130), "coin_pile");

    auto& cheer = window.root.Add<PurchaseCheer>();
    cheer.store = window.view;
    // The coins are aimed at the money counter's icon, outside this window.
    cheer.coins = AddRewardParticles(screen.particles, "Bought coins", "coin", &screen.money.icon.Object());
    cheer.coins->ratePerDuration = 40;
}

}  // namespace skidline
