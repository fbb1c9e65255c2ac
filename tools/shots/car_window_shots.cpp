/*
 * Photographs the car window and the home screen by playing the real game: a test edits the saved
 * record, taps its way to a state and snaps it. The tests are parameterized, and the parameter
 * decides between portrait and landscape. Settle goes before the pictures so that a tap has time
 * to show its effect. The steps share one running game, so a tap added or removed early on changes
 * the later pictures too.
 */
#include "driver/game.h"
#include "shots.h"

namespace skidline::test {
namespace {

void Settle(Game& game, const std::string& name) {
    game.Wait(0.5f);
    Snap(game, name);
}

// Looks before it taps, so a car already shown costs no tap. After eight taps it gives up
// silently, and the caller goes on with whichever car is then shown.
void BrowseTo(Game& game, const std::string& car) {
    for (int i = 0; i < 8 && game.TextOf("Car name") != car; ++i) game.Tap("Next car");
}

TEST_P(Shots, CarWindow) {
    // Each language starts a game of its own, so the money spent and upgrades bought in one pass
    // do not reach the next.
    for (const std::string language : {"en", "ru"}) {
        Game game =
            Game::InMeta({.portrait = IsPortrait(), .language = language, .edit = [](SavingsForSDKs& record) {
                              record.money = 1500;
                              // True in the Russian pass alone, so the two languages also differ
                              // in this state. The callback reads the language from the record it
                              // is given.
                              record.inBonusLevel = record.language == "ru";
                              record.FindCar("Mule")->amountOfTemplates = 12;
                              record.FindCar("Dune")->amountOfTemplates = 999;
                              record.FindCarPart("wheel_star")->openingProcent = kOwnedProcent;
                          }});
        // The language ends the name, as in car_garage_en, which keeps the second pass from
        // overwriting the first.
        const auto show = [&](const std::string& name) { Settle(game, "car_" + name + "_" + language); };
        show("garage");
        game.Tap("wheel_rally");
        show("confirm_part");
        game.Tap("Confirm part/Close");
        game.Wait(0.3f);
        game.Tap("Cars");
        show("garage_cars");

        game.Tap("Upgrades");
        game.Wait(0.3f);
        for (const char* upgrade : {"Upgrade engine", "Upgrade engine"}) game.Tap(upgrade);
        show("upgrades");
        game.Tap("Money for ad");
        game.WatchAd();
        game.Wait(2);
        // The engine was tapped twice before the ad, so by the new_level picture each of the three
        // upgrades has been asked for twice.
        for (const char* upgrade : {"Upgrade nitro", "Upgrade nitro", "Upgrade handling", "Upgrade handling"})
            game.Tap(upgrade);
        show("new_level");
        for (const auto& [car, name] : {std::pair("Mule", "blueprints"),
                                        {"Brawler", "for_money"},
                                        {"Dune", "unlock"},
                                        {"Apex", "for_diamonds"}}) {
            BrowseTo(game, car);
            show(name);
        }
    }
}

// Reaches home through a finished race, not directly, so the first picture shows what meets the
// player on arrival. Later ones show the same home with its popups dismissed.
TEST_P(Shots, HomeAfterARace) {
    Game game = Game::InRace("", 0, {.portrait = IsPortrait(), .edit = [](SavingsForSDKs& record) {
                                         record.money = 1'234'567;
                                         record.rarityChests = {ChestRarity::Rare};
                                         CarData& van = *record.FindCar("Scoot");
                                         van.openingProcent = kOwnedProcent;
                                         van.carLevel = 4;
                                         van.engineLevel = van.nitroLevel = van.handlingLevel = 15;
                                         record.currentCar = van.id;
                                         record.playerCustomization.roofCarPartId = "roof_crown";
                                     }});
    game.FinishRace(1);
    game.LeaveResults();
    game.Wait(0.5f);
    Settle(game, "home_arrival");
    // A fixed number of presses, with no look at whether a popup is open. The wait after each
    // gives one popup time to go before the next press.
    for (int popup = 0; popup < 4; ++popup) {
        game.Press(Key::Escape);
        game.Wait(0.6f);
    }
    game.Tap("Upgrades");
    Settle(game, "home");

    const auto snapAt = [&](int longSide, int shortSide, const std::string& name) {
        // Sizes are given as long and short side and swapped for portrait: 1560 by 720 becomes 720
        // wide and 1560 high. Settle then gives the layout time to follow before the picture.
        Screen::Current() = IsPortrait() ? Screen{shortSide, longSide} : Screen{longSide, shortSide};
        Settle(game, name);
    };
    snapAt(1560, 720, "home_long_phone");
    snapAt(1024, 768, "home_tablet");
}

}  // namespace
}  // namespace skidline::test
