/*
 * Pins down the rules for earning and spending on the hub: what an operation charges, when it
 * refuses, and whether it tells the screens or writes the save. Most tests start from the loaded
 * hub of a new player, who has 100 money, 22 diamonds and no gears, and set prices in memory so
 * that the sums are known. They act through the hub and read the result from game.Saved() or from
 * the live record, which can differ until something saves. The Signal table at the end runs one
 * check over many operations.
 */
#include "core/loaded_hub.h"

namespace skidline::test {
namespace {

using namespace testing;
using Economy = LoadedHub;
using Opening = CarSettings::CarOpeningType;

TEST_F(Economy, BalancesStopAtTheLimitsAndAreSavedAfterTheListeners) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The copy in cupsCount reaches the save only if the listeners run before it is written: at
    // the last call it is 22 - 30 = -8.
    hub.DataChanged.Subscribe([this] { record.cupsCount = record.diamonds; });

    hub.AddMoney(kMost);
    hub.AddGears(-kMost);
    // The first call leaves the gears one above the lowest int. The second would go far below it,
    // so the balance stops there instead of wrapping round.
    hub.AddGears(-kMost);
    hub.AddDiamonds(-30);

    EXPECT_EQ(game.Saved().money, kMost);
    EXPECT_EQ(game.Saved().gears, std::numeric_limits<int>::min());
    EXPECT_EQ(game.Saved().cupsCount, -8);
    // AddMoney and AddDiamonds raise the signal; the two AddGears calls do not.
    EXPECT_EQ(changes, 2);
}

TEST_F(Economy, ACarIsSoldOnceAndOnlyForItsOwnCurrency) {
    CarData& car = *record.FindCar("Brawler");
    car.carSettingsData = {.carPrice = 300, .carOpeningType = Opening::Money};
    // One short of the price, so the purchase for money fails on the balance. The other two fail
    // on the currency: 1000 diamonds would be plenty.
    record.money = 299;
    record.diamonds = 1000;

    hub.BuyCarForMoney("Brawler");
    hub.BuyCarForDiamonds("Brawler");
    hub.BuyCarForGears("Brawler");
    EXPECT_FALSE(car.IsOwned());
    EXPECT_EQ(changes, 0);

    record.money = 300;  // Exactly the price.
    hub.BuyCarForMoney("Brawler");
    // The car is owned by now, so this call neither charges nor raises the signal again.
    hub.BuyCarForMoney("Brawler");
    EXPECT_TRUE(game.Saved().FindCar("Brawler")->IsOwned());
    EXPECT_EQ(game.Saved().money, 0);
    EXPECT_EQ(changes, 1);
}

// A car's rating is shown on the car screens and weighed against a level's hardness.
TEST(CarRating, AddsTheUpgradesToTheBonusOfTheCarsRangAndCapsThemByItsLevel) {
    Stage stage;
    // Indexed by rang - 1. The upgrades 1, 2 and 4 add 7, and no other selection of them has that
    // sum, so leaving one out would show.
    const int bonuses[] = {20, 45, 160, 226, 340, 999, 9'999, 29'900, 299'900};
    for (int rang = 1; rang <= 9; ++rang) {
        const CarData car{
            .carSettingsData = {.maxRang = rang}, .engineLevel = 1, .handlingLevel = 2, .nitroLevel = 4};
        EXPECT_EQ(car.Rating(), bonuses[rang - 1] + 7) << rang;
    }
    // Rang 10 is past the end of the bonuses: the error is logged and the whole rating is 0.
    stage.ExpectError("Невозможный MaxRang - 10");
    EXPECT_EQ(CarData{.carSettingsData = {.maxRang = 10}}.Rating(), 0);

    const std::pair<int, int> caps[] = {{0, 2}, {1, 2}, {2, 6}, {3, 12}, {4, 20}, {5, 28}};
    for (const auto& [level, cap] : caps)
        EXPECT_EQ(CarData{.carLevel = level}.GetMaxImprLevel(), cap) << level;
}

TEST_F(Economy, AGivenCarCostsGearsEvenIntoDebtUntilThePricesRunOut) {
    // Only one price is listed, so the first car costs 300 gears and the second nothing. The
    // player has no gears, and the balance goes to -300 rather than the car being refused.
    hub.carPrices.root.carPrices = {{1, 300}};

    hub.OpenCar("Gale");
    hub.OpenCar("Apex");

    EXPECT_EQ(game.Saved().gears, -300);
    // Opening a car also makes it the current one.
    EXPECT_EQ(game.Saved().currentCar, "Apex");
    EXPECT_EQ(game.Events("opened_car").at(1).parameters, R"({"car_name":"Apex","race_count":1,"carID":2})");
}

TEST_F(Economy, BlueprintsGoToTheCheapestCarThatIsNotOwned) {
    const auto car = record.FindCar("Duke");
    car->carSettingsData = {.carPriceTemplate = 5, .carOpeningType = Opening::Templates};

    // Four of the five blueprints needed: the purchase is refused but they stay with the car, so
    // one more is enough.
    hub.AddTemplatesForDailyReward(4);
    hub.BuyCarForTemplates("Duke");
    EXPECT_FALSE(car->IsOwned());

    hub.AddTemplatesForDailyReward(1);
    hub.BuyCarForTemplates("Duke");
    hub.AddTemplatesForCar(10, *car);
    EXPECT_TRUE(car->IsOwned());
    // The 10 added after the purchase do not count, as an owned car collects no more.
    EXPECT_EQ(car->amountOfTemplates, 5);
    EXPECT_NE(hub.GetNextCarForOpen(), car);

    // Of two at the same price, the one that comes first in the record.
    for (const char* id : {"Gale", "Scoot"})
        record.FindCar(id)->carSettingsData = {.carPriceTemplate = 1, .carOpeningType = Opening::Templates};
    // The loop names Gale first, yet Scoot is chosen, because the order of the record decides.
    EXPECT_EQ(hub.GetNextCarForOpen(), record.FindCar("Scoot"));

    for (const auto& each : record.carsData) each->openingProcent = kOwnedProcent;
    EXPECT_EQ(hub.GetNextCarForOpen(), nullptr);
}

TEST_F(Economy, UpgradesClimbALadderOfCarLevels) {
    const auto car = hub.GetCurrentCar();
    hub.playerImprDatabase.maxCarRang = 4;
    // One more than the player starts with, so the first attempt fails and adding 1 pays for the
    // second exactly.
    hub.playerImprDatabase.root.levelOfNitro[0].price = 101;
    EXPECT_FALSE(hub.BuyImpr(DataController::kNitro));
    hub.AddMoney(1);
    EXPECT_TRUE(hub.BuyImpr(DataController::kNitro));
    EXPECT_EQ(game.Saved().money, 0);
    EXPECT_EQ(car->nitroLevel, 1);

    hub.AddMoney(1'000'000);
    // A type other than the three known ones is refused, however much money there is.
    EXPECT_FALSE(hub.BuyImpr(3));
    // The caps of car levels 1 to 4. The last is repeated because maxCarRang holds the car at 4,
    // so a further round changes nothing.
    for (const int cap : {2, 6, 12, 20, 20}) {
        for (const int type : {DataController::kEngine, DataController::kNitro, DataController::kHandling}) {
            while (hub.BuyImpr(type)) {
            }
            // Called after each type, but the level rises only once all three upgrades are at the
            // cap. If it rose after the engine alone, nitro would climb to 6 in the first round
            // and the rating would not be 20 + 3 * 2 = 26.
            hub.IncreaseCarLevel();
        }
        EXPECT_EQ(car->Rating(), 20 + 3 * cap);
    }
    EXPECT_EQ(game.Saved().FindCar("Comet")->carLevel, 4);
}

TEST_F(Economy, APartIsChargedInItsCurrencyAndFittedToItsSlot) {
    // With the flag set, the crown costs its price in diamonds. The wheel, opened without it,
    // leaves both balances alone.
    hub.OpenCarPart("roof_crown", true);
    hub.OpenCarPart("wheel_rally", false);
    for (const char* part : {"roof_crown", "wheel_rally", "hood_scoop"}) hub.ChooseCarPart(part);

    const SavingsForSDKs saved = game.Saved();
    EXPECT_EQ(saved.diamonds, 22 - hub.carPartsDatabase.Find("roof_crown")->price);
    EXPECT_EQ(saved.money, 100);
    EXPECT_TRUE(saved.FindCarPart("wheel_rally")->IsOwned());
    // hood_scoop was not opened by this test, and choosing it fits it all the same. No part was
    // chosen for the fourth slot.
    EXPECT_THAT(saved.playerCustomization, FieldsAre("wheel_rally", "hood_scoop", "roof_crown", ""));
    EXPECT_EQ(game.Events("skin_unlock").at(0).parameters,
              R"({"skin_type":"ROOF","skin_name":"roof_crown","level_count":1,)"
              R"("result_new":true,"open_type":"DIAMONDS"})");
    EXPECT_EQ(hub.GetDefaultCarPart(CarPartObjectType::CAPOT), "hood_stock");
    EXPECT_THAT(hub.GetRandomCarPart(CarPartObjectType::ROOF), StartsWith("roof_"));
}

TEST_F(Economy, AnAdPaysTheFirstAmountAndCountsOnlyBelowTheLastStep) {
    hub.currenciesForAdsConfig->currenciesLevels.moneyForAds = {500, 700, 900};
    for (int round = 0; round < 2; ++round) {
        hub.AddMoneyForAds();
        hub.IncreaseMoneyForAdsRang();
    }
    // 100 from the start plus 2000 from the two ads together.
    EXPECT_EQ(game.Saved().money, 2100);
    EXPECT_EQ(game.Saved().moneyForAdsLevel, 1);
    EXPECT_EQ(hub.GetMaxMoneyForAdsLevel(), 6);
}

TEST_F(Economy, OnlyOneChestOfARarityIsTaken) {
    using enum ChestRarity;
    record.rarityChests = {Rare, Simple, Rare};
    // No Epic chest is held, so this removes nothing. The next call takes the first Rare one and
    // keeps the order of the rest.
    hub.Remove(Epic);
    hub.Remove(Rare);
    EXPECT_THAT(game.Saved().rarityChests, ElementsAre(Simple, Rare));
}

/// Which operations tell the screens to redraw, and which write the save file. Screens that call the quiet
/// ones redraw themselves, so a change in either column breaks a screen somewhere.
struct Signal {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* operation;
    std::function<void(DataController&, SavingsForSDKs&)> run;
    bool redraws;
    bool saves;

    /// By name: as bytes, the default, it would print the padding between the flags too.
    friend void PrintTo(const Signal& signal, std::ostream* out) { *out << signal.operation; }
};

class HubSignals : public LoadedHub, public WithParamInterface<Signal> {};

TEST_P(HubSignals, RedrawBeforeTheSaveOrStayQuiet) {
    CarData& brawler = *record.FindCar("Brawler");
    // The price of 50 is within the starting money, so the purchase for money goes through. The
    // other currencies are refused for a car that is sold for money.
    brawler.carSettingsData = {.carPrice = 50, .carPriceTemplate = 5, .carOpeningType = Opening::Money};
    // The fixture subscribed first, so `changes` is already 1 when this listener copies it. The
    // save holds that 1 only if it is written after the listeners.
    hub.DataChanged.Subscribe([this] { record.idSave = changes; });
    // Set in memory only, so the name turns up in the save file just when the operation writes it.
    record.newPlayerName = "unsaved";

    GetParam().run(hub, record);

    const SavingsForSDKs saved = game.Saved();
    EXPECT_EQ(changes, GetParam().redraws ? 1 : 0);
    EXPECT_EQ(saved.newPlayerName == "unsaved", GetParam().saves);
    if (GetParam().redraws && GetParam().saves) {
        EXPECT_EQ(saved.idSave, 1) << "the listeners run first";
    }
}

// A refused purchase for money or diamonds does nothing, while one for gears or blueprints still
// saves. AddDiamonds without an argument saves but stays quiet, unlike the form with an amount.
INSTANTIATE_TEST_SUITE_P(
    Operations, HubSignals,
    Values(Signal{"DataChangedInvoke", [](DataController& hub, auto&) { hub.DataChangedInvoke(); }, true,
                  false},
           Signal{"AddMoney", [](DataController& hub, auto&) { hub.AddMoney(10); }, true, true},
           Signal{"AddDiamonds", [](DataController& hub, auto&) { hub.AddDiamonds(5); }, true, true},
           Signal{"AddDiamondsCheat", [](DataController& hub, auto&) { hub.AddDiamonds(); }, false, true},
           Signal{"AddGears", [](DataController& hub, auto&) { hub.AddGears(5); }, false, true},
           Signal{"AddTemplatesForCar",
                  [](DataController& hub, SavingsForSDKs& record) {
                      hub.AddTemplatesForCar(1, *record.FindCar("Duke"));
                  },
                  true, true},
           Signal{"OpenCarPart", [](DataController& hub, auto&) { hub.OpenCarPart("wheel_rally", false); },
                  true, true},
           Signal{"BuyCarForMoney", [](DataController& hub, auto&) { hub.BuyCarForMoney("Brawler"); }, true,
                  true},
           Signal{"BuyCarForMoneyRefused",
                  [](DataController& hub, SavingsForSDKs& record) {
                      record.money = 49;
                      hub.BuyCarForMoney("Brawler");
                  },
                  false, false},
           Signal{"BuyCarForDiamondsRefused",
                  [](DataController& hub, auto&) { hub.BuyCarForDiamonds("Brawler"); }, false, false},
           Signal{"OpenCar", [](DataController& hub, auto&) { hub.OpenCar("Gale"); }, false, true},
           Signal{"BuyCarForGearsRefused", [](DataController& hub, auto&) { hub.BuyCarForGears("Brawler"); },
                  false, true},
           Signal{"BuyCarForTemplatesRefused",
                  [](DataController& hub, auto&) { hub.BuyCarForTemplates("Brawler"); }, false, true},
           Signal{"BuyImprUnknown", [](DataController& hub, auto&) { EXPECT_FALSE(hub.BuyImpr(7)); }, false,
                  true},
           Signal{"IncreaseCarLevelUnchanged", [](DataController& hub, auto&) { hub.IncreaseCarLevel(); },
                  false, true},
           Signal{"ChooseCar", [](DataController& hub, auto&) { hub.ChooseCar("Gale"); }, false, true},
           Signal{"ChooseCarPart", [](DataController& hub, auto&) { hub.ChooseCarPart("wheel_rally"); },
                  false, true},
           Signal{"GetCurrentCar", [](DataController& hub, auto&) { hub.GetCurrentCar(); }, false, true},
           Signal{"ChooseGameMode",
                  [](DataController& hub, auto&) { hub.ChooseGameMode(hub.gameModes.at(1).gameModeName); },
                  false, false},
           Signal{"ResetGameProgress", [](DataController& hub, auto&) { hub.ResetGameProgress(); }, false,
                  false}),
    [](const TestParamInfo<Signal>& info) { return std::string(info.param.operation); });

}  // namespace
}  // namespace skidline::test
