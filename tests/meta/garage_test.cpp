/*
 * Checks the garage shop: which parts are listed, when one is locked, what a tap buys or fits and
 * when an open tab is rebuilt. Items are found by the id of their part or car. Balances and
 * ownership are set through .edit before the scene starts, or through the hub while the garage is
 * open, which also tests that the window follows such changes. What was fitted or paid is then
 * read from the record.
 */
#include "driver/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "meta/garage/car_customisation_window.h"
#include "meta/garage/new_shop_button.h"
#include "meta/widgets/currency_counters.h"

namespace skidline::test {
namespace {

// Money is cut down to whole thousands, so 999 reads "0k" and 25,900 reads "25k"; diamonds stay
// exact below 1000.
TEST(Garage, ShortensPrices) {
    using enum CarPartOpeningType;
    EXPECT_EQ(ShortPrice(999, MONEY), "0k");
    EXPECT_EQ(ShortPrice(25'900, MONEY), "25k");
    EXPECT_EQ(ShortPrice(999, DIAMONDS), "999");
    EXPECT_EQ(ShortPrice(1000, DIAMONDS), "1k");
}

TEST(Garage, ListsPrizePartsOnlyOnceWonAndFitsThemAtATap) {
    Game game = Game::InMeta();
    EXPECT_EQ(game.TextOf("Listed"), "4/6");
    // Winning the star wheel lists it at once, without reopening the tab. The whitewall stays out,
    // so 5 of 6 are listed.
    game.Hub().OpenCarPart("wheel_star", false);
    EXPECT_EQ(game.TextOf("Listed"), "5/6");
    EXPECT_FALSE(game.Shows("wheel_whitewall"));
    EXPECT_TRUE(game.Shows("wheel_stock/Selected"));

    game.WaitAndTap("Items/wheel_star");

    EXPECT_EQ(game.Saved().playerCustomization.wheelId, "wheel_star");
    EXPECT_FALSE(game.Shows("wheel_stock/Selected"));

    Ref(Find<CarCustomisationWindow>())->OpenCapotCarPartsShop();
    game.Step();
    EXPECT_EQ(game.TextOf("Listed"), "4/6");
    EXPECT_FALSE(game.Shows("hood_horns")) << "a daily gift";
}

TEST(Garage, ADailyGiftThatIsListedIsLockedAndCannotBePressed) {
    Game game = Game::InMeta();
    CarCustomisationWindow& garage = *Ref(Find<CarCustomisationWindow>());
    // Built by hand, since the garage does not list this gift before it is won.
    auto& item = Instantiate(garage.shopItemUIButtonPrefab, garage.shopItemsWindow).Require<NewShopButton>();
    item.SetupButton("hood_horns", {}, NewShopButton::kPart, CarPartOpeningType::DAILY_REWARD, 0, false, 0);
    EXPECT_TRUE(item.lockImage->IsActive());
    EXPECT_FALSE(item.buyForMoney->IsActive());
    EXPECT_FALSE(item.Object().Require<Button>().interactable);
}

TEST(Garage, LocksFollowBothBalances) {
    Game game = Game::InMeta({.edit = [](auto& record) { record.money = record.diamonds = 0; }});
    using Add = void (DataController::*)(int);
    // One wheel is sold for money and one for diamonds, and each is paired with the hub method
    // that raises its own balance from 0.
    for (const auto& [part, add] : {std::pair<std::string, Add>("wheel_rally", &DataController::AddMoney),
                                    {"wheel_gold", &DataController::AddDiamonds}}) {
        // The balance first stops 1 short of the price, where the wheel is locked and silent, and
        // then meets it exactly, which must be enough to unlock it.
        const int price = game.Hub().carPartsDatabase.Find(part)->price;
        (game.Hub().*add)(price - 1);
        game.WaitAndTap(part);
        EXPECT_TRUE(game.Shows(part + "/lock"));
        EXPECT_EQ(game.Shown(part).Require<Button>().clickSound, "") << "a locked part is silent";
        const Sprite& currency = game.Shown(part).Require<NewShopButton>().moneyIcon->Require<Image>().sprite;
        // Both sides are bools: the diamond icon must appear on the gold wheel and on no other.
        EXPECT_EQ(currency.name == UIDiamonds::DiamondSprite().name, part == "wheel_gold");
        EXPECT_FALSE(game.Shows("Confirm part"));

        (game.Hub().*add)(1);
        EXPECT_FALSE(game.Shows(part + "/lock"));
        EXPECT_NE(game.Shown(part).Require<Button>().clickSound, "");
        game.WaitAndTap(part);
        EXPECT_EQ(game.TextOf("Buy part/Value"), std::to_string(price));
        const CarCustomisationWindow& garage = *Ref(Find<CarCustomisationWindow>());
        EXPECT_EQ(garage.currencyInConfirmWindow->sprite.name == UIDiamonds::DiamondSprite().name,
                  part == "wheel_gold");
        game.Wait(0.3f);
        // Escape closes the confirmation without buying, although the balance covers the price.
        game.Press(Key::Escape);
        EXPECT_FALSE(game.Shows("Confirm part"));
        EXPECT_FALSE(game.Record().FindCarPart(part)->IsOwned());
    }
}

TEST(Garage, NeverChargesTwiceOrGivesAwayAPartThatIsNotForAnAd) {
    Game game = Game::InMeta({.edit = [](auto& record) { record.money = 9000; }});
    CarCustomisationWindow& garage = *Ref(Find<CarCustomisationWindow>());
    garage.BuyCarPart("hood_blower");
    // The second call meets a part that is already owned and must leave the money alone.
    garage.BuyCarPart("hood_blower");
    EXPECT_EQ(game.Record().money, 9000 - game.Hub().carPartsDatabase.Find("hood_blower")->price);
    EXPECT_TRUE(game.Shows("hood_blower/Selected"));

    // This wheel costs diamonds, so a reward for an ad must not hand it over.
    garage.ReceivePartForAds("wheel_gold");
    EXPECT_FALSE(game.Record().FindCarPart("wheel_gold")->IsOwned());
}

TEST(Garage, AnOtherPartThatIsNotOwnedIsFittedAtATap) {
    Game game = Game::InMeta({.edit = [](auto& record) {
        // Takes the stock wheel away and fits another, so that the tap below has something to
        // change.
        record.FindCarPart("wheel_stock")->openingProcent = 0;
        record.FindCarPart("wheel_star")->openingProcent = kOwnedProcent;
        record.playerCustomization.wheelId = "wheel_star";
    }});
    EXPECT_FALSE(game.Shows("wheel_stock/lock"));
    EXPECT_FALSE(game.Shows("wheel_stock/Price"));
    game.WaitAndTap("Items/wheel_stock");
    EXPECT_EQ(game.Saved().playerCustomization.wheelId, "wheel_stock");
    EXPECT_TRUE(game.Shows("wheel_stock/Selected"));
}

TEST(Garage, RebuildsAnOpenPartTabOnlyWhileTheMoneyMayMoveItsLocks) {
    using Garage = CarCustomisationWindow;
    struct Case {
        int money, gain;
        void (Garage::*open)();
        const char* item;
        bool rebuilt;
    };
    // The balance before the gain decides: 49,999 + 1 still rebuilds the hood tab, while 50,000 +
    // 10 does not. The cars tab stays as it is even from 0.
    for (const Case& each : {Case{0, 10, &Garage::OpenCapotCarPartsShop, "hood_stripes", true},
                             Case{49'999, 1, &Garage::OpenCapotCarPartsShop, "hood_stripes", true},
                             Case{50'000, 10, &Garage::OpenCapotCarPartsShop, "hood_stripes", false},
                             Case{0, 10, &Garage::OpenCarsShop, "Comet", false}}) {
        SCOPED_TRACE(each.money);
        Game game = Game::InMeta({.edit = [&](auto& record) { record.money = each.money; }});
        Garage& garage = *Ref(Find<Garage>());
        (garage.*each.open)();
        game.Step();
        // The Ref turns empty when its object is destroyed, so an empty one after the gain means
        // that the tab was rebuilt.
        const Ref<SceneObject> item = game.Shown(each.item);
        game.Hub().AddMoney(each.gain);
        game.Step();
        EXPECT_EQ(!item, each.rebuilt);
    }
}

}  // namespace
}  // namespace skidline::test
