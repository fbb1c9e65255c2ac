#include "driver/game.h"
#include "shots.h"

namespace skidline::test {
namespace {

void Settle(Game& game, const std::string& name) {
    game.Wait(0.5f);
    Snap(game, name);
}

void BrowseTo(Game& game, const std::string& car) {
    for (int i = 0; i < 8 && game.TextOf("Car name") != car; ++i) game.Tap("Next car");
}

TEST_P(Shots, CarWindow) {
    for (const std::string language : {"en", "ru"}) {
        Game game =
            Game::InMeta({.portrait = IsPortrait(), .language = language, .edit = [](SavingsForSDKs& record) {
                              record.money = 1500;
                              record.inBonusLevel = record.language == "ru";
                              record.FindCar("Mule")->amountOfTemplates = 12;
                              record.FindCar("Dune")->amountOfTemplates = 999;
                              record.FindCarPart("wheel_star")->openingProcent = kOwnedProcent;
                          }});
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

}  // namespace
}  // namespace skidline::test
