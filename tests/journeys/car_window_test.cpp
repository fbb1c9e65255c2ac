/*
 * Plays through the meta scene by touch and key, each test once in portrait and once in landscape.
 * A test enters through Game, with the player's record edited where it needs money or a bonus
 * level, taps entries by name and compares what is on screen with the record, the saved state and
 * the events sent. Short waits let a window or tab finish changing before the next step. The car
 * on show is reached through Stand().
 */
#include "driver/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_particles.h"
#include "meta/level_window/level_window.h"
#include "vehicle/car_customization.h"
#include "vehicle/player_controller.h"

namespace skidline::test {
namespace {

/// The meta scene by touch, in each orientation.
class CarWindow : public testing::TestWithParam<bool> {
protected:
    static Game Enter(std::function<void(SavingsForSDKs&)> edit = {}) {
        return Game::InMeta({.portrait = GetParam(), .edit = std::move(edit)});
    }
};

INSTANTIATE_TEST_SUITE_P(BothWays, CarWindow, testing::Bool(),
                         [](const auto& run) { return run.param ? "Portrait" : "Landscape"; });

void BrowseTo(Game& game, const std::string& car) {
    // Eight taps go once round all the cars. If the one wanted never comes up, the loop simply
    // ends, and it is left to the caller's checks to notice.
    for (int i = 0; i < 8 && Find<LevelWindow>()->CurrentCarIdInShop() != car; ++i)
        game.WaitAndTap("Next car");
    game.Wait(0.3f);
}

SceneObject& Stand() {
    // Works only while the level window is in the scene. The children of this object are the cars
    // on show, so a count of one means that no old car was left behind.
    return *Find<LevelWindow>()->carForUISpawnPoint;
}

const CarSettings& SettingsOf(Game& game, std::string_view car) {
    return game.Record().FindCar(car)->carSettingsData;
}

TEST_P(CarWindow, TheRaceAndEveryEntryCanBeTappedInBothStates) {
    Game game = Enter();
    // The wheels belong to the garage state, so the window is expected to open in that one, with
    // no upgrades on show.
    game.WaitUntil([&] { return game.CanTap("wheel_stock"); });
    EXPECT_FALSE(game.Shows("Upgrade engine"));
    for (const char* tab : {"Upgrades", "Garage"}) {
        game.Tap(tab);
        game.Wait(0.3f);
        for (const char* entry : {"Race", "Modes", "Daily", "Store", "Championships", "Settings", "Next car"})
            EXPECT_TRUE(game.CanTap(entry)) << entry << " beside " << tab;
    }
}

TEST_P(CarWindow, EscapeLeadsHomeFromTheGreetingsAfterARaceAndFromEveryEntry) {
    Game game = Game::InRace("", 0, {.portrait = GetParam()});
    const auto escapeHome = [&] {
        // Several windows may have to be closed one after another, so up to five presses are
        // allowed, with 0.7 seconds after each. Being home takes both a Race button that can be
        // tapped and exactly one car on the stand.
        for (int presses = 0; presses < 5 && !game.CanTap("Race"); ++presses) {
            game.Press(Key::Escape);
            game.Wait(0.7f);
        }
        return game.CanTap("Race") && Stand().ChildCount() == 1;
    };
    game.FinishRace(1);
    game.LeaveResults();
    game.Wait(1);
    ASSERT_TRUE(escapeHome());

    for (const char* entry : {"Modes", "Daily", "Store", "Championships", "Settings", "League slot"}) {
        game.TapAt(ScreenRectOf(game.Shown(entry)).Center());
        game.Wait(0.7f);
        // Without this check an entry that opened nothing would pass as having led home.
        EXPECT_FALSE(game.CanTap("Race")) << entry << " opened nothing";
        ASSERT_TRUE(escapeHome()) << entry;
    }
}

TEST_P(CarWindow, UpgradesCostWhatTheyShowAndLeadToANewLevel) {
    Game game = Enter([](auto& record) { record.money = 100'000; });
    game.WaitAndTap("Upgrades");
    game.Wait(0.3f);
    for (const std::string upgrade : {"Upgrade engine", "Upgrade nitro", "Upgrade handling"}) {
        EXPECT_TRUE(game.Shows(upgrade + "/Hint"));
        for (int level = 0; level < 2; ++level) {
            // Worked out before the tap, which spends the money and may change the price on show.
            const int left = game.Record().money - std::stoi(game.TextOf(upgrade + "/Price"));
            game.Tap(upgrade);
            EXPECT_EQ(game.Saved().money, left);
            EXPECT_EQ(game.TextOf("Money"), std::to_string(left));
        }
    }
    // Each upgrade has been bought twice, and that is all this car level offers. The engine's
    // price comes back only after Level up.
    EXPECT_FALSE(game.CanTap("Upgrade engine"));

    game.WaitAndTap("Level up");

    EXPECT_EQ(game.Saved().FindCar("Comet")->carLevel, 2);
    EXPECT_EQ(game.TextOf("Car level"), "2");
    EXPECT_TRUE(game.Shows("Upgrade engine/Price"));
    EXPECT_FALSE(game.Shows("Hint"));
}

TEST_P(CarWindow, CarsAreBoughtForMoneyDiamondsAndBlueprints) {
    Game game = Enter([](auto& record) {
        // Leaves 1 coin over after Brawler and 2 diamonds over after Scoot, and starts Mule one
        // blueprint short, so a wrong price or the wrong currency shows in what remains.
        record.money = record.FindCar("Brawler")->carSettingsData.carPrice + 1;
        record.diamonds = record.FindCar("Scoot")->carSettingsData.carPrice + 2;
        record.FindCar("Mule")->amountOfTemplates =
            record.FindCar("Mule")->carSettingsData.carPriceTemplate - 1;
    });
    BrowseTo(game, "Gale");
    EXPECT_EQ(game.TextOf("Buy car/Value"), std::to_string(SettingsOf(game, "Gale").carPrice));
    game.Tap("Buy car");
    // Gale comes first, while the money is still whole but not enough for it: the tap must neither
    // hand over the car nor make it the current one.
    EXPECT_FALSE(game.Record().FindCar("Gale")->IsOwned());
    EXPECT_EQ(game.Record().currentCar, "Comet");

    for (const char* car : {"Brawler", "Scoot"}) {
        BrowseTo(game, car);
        game.Tap("Buy car");
        EXPECT_EQ(game.Saved().currentCar, car);
        EXPECT_FALSE(game.Shows("Buy car"));
    }
    EXPECT_EQ(game.Saved().money, 1);
    EXPECT_EQ(game.Saved().diamonds, 2);

    BrowseTo(game, "Mule");
    const int price = SettingsOf(game, "Mule").carPriceTemplate;
    EXPECT_EQ(game.TextOf("Blueprint bar"), fmt::format("{} / {}", price - 1, price));
    EXPECT_FALSE(game.Shows("Unlock car"));
    game.Tap("Blueprints for ad");
    game.WatchAd();
    EXPECT_TRUE(Find<LevelWindow>()->blueprintsPatricles->IsPlaying());
    const auto events = game.Events("templates_for_ads");
    // Ends the test here on failure, since events[0] is read next.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["level_number"], std::to_string(game.Hub().GetCurrentLevelConfig().levelIndex));
    EXPECT_EQ(events[0]["level_count"], std::to_string(game.Record().raceCount));
    EXPECT_EQ(events[0]["car_name"], SettingsOf(game, "Mule").carNarrativeName);
    game.WaitAndTap("Unlock car");
    EXPECT_EQ(game.Saved().currentCar, "Mule");

    game.Tap("Garage");
    game.WaitAndTap("Cars");
    // Comet and the three cars just bought make four of the eight.
    EXPECT_EQ(game.TextOf("Listed"), "4/8");
    game.Tap("Brawler");
    EXPECT_TRUE(game.Shows("Brawler/Selected"));
    EXPECT_FALSE(game.Shows("Mule/Selected"));
    ASSERT_EQ(Stand().ChildCount(), 1);
    EXPECT_EQ(Stand().Child(0).name, "Brawler");
}

TEST_P(CarWindow, PartsBoughtForMoneyDiamondsAndAnAdAreOnTheCarInTheNextRace) {
    Game game = Enter([](auto& record) { record.money = record.diamonds = 5000; });
    const auto priceOf = [&](std::string_view part) { return game.Hub().carPartsDatabase.Find(part)->price; };
    game.WaitAndTap("wheel_rally");
    game.Wait(0.3f);
    // The place is kept because the button may be gone after the first tap, and a tap by name
    // would then throw. The second tap lands on the same point and must not be charged.
    const Vec2 buy = ScreenRectOf(game.Shown("Buy part")).Center();
    game.TapAt(buy);
    game.TapAt(buy);
    EXPECT_EQ(game.Saved().money, 5000 - priceOf("wheel_rally"));
    EXPECT_TRUE(game.Shows("wheel_rally/Selected"));

    game.WaitAndTap("Hoods");
    game.Tap("hood_turbine");
    game.WaitAndTap("Buy part");
    EXPECT_EQ(game.Saved().diamonds, 5000 - priceOf("hood_turbine"));

    game.WaitAndTap("Roofs");
    game.Tap("roof_lights");
    // An ad closed early must not give the part. The offer has to be back after the wait, and
    // watching the ad to its end then earns it.
    game.CloseAd();
    EXPECT_FALSE(game.Record().FindCarPart("roof_lights")->IsOwned());
    game.Wait(3);
    EXPECT_TRUE(game.Shows("roof_lights/For an ad"));
    game.Tap("roof_lights");
    game.WatchAd();
    EXPECT_FALSE(game.Shows("roof_lights/For an ad"));

    const auto expectParts = [](const SceneObject& car) {
        const auto& fitted = car.Require<CarCustomization>();
        EXPECT_EQ(fitted.wheelsInstances.at(0)->name, "wheel_rally");
        EXPECT_EQ(fitted.capotCarPartsInstances.at(0)->name, "hood_turbine");
        EXPECT_EQ(fitted.roofCarPartsInstances.at(0)->name, "roof_lights");
    };
    // The same parts are looked for on the stand and again on the player's car in the race, so one
    // that is shown but not carried over is caught.
    expectParts(Stand().Child(0));
    game.WaitAndTap("Race");
    game.WaitForScene();
    expectParts(Ref(Find<PlayerController>())->Object());
}

TEST_P(CarWindow, ReturnStartsTheRaceThatIsDueOnce) {
    for (const bool bonus : {false, true}) {
        Game game = Enter([&](auto& record) { record.inBonusLevel = bonus; });
        game.WaitUntil([&] { return game.CanTap(bonus ? "Bonus race" : "Race"); });
        EXPECT_FALSE(game.Shows(bonus ? "Race" : "Bonus race"));
        game.Press(Key::Return);
        // Comes before the wait for the new scene, so a second start would show as another
        // level_start event.
        game.Press(Key::Return);
        game.WaitForScene();

        EXPECT_EQ(game.Hub().CurrentGameMode->gameModeName, bonus ? "BonusLevels" : "Main");
        ASSERT_EQ(game.Events("level_start").size(), 1u);
        EXPECT_THAT(game.Events("level_start")[0].parameters, testing::HasSubstr(game.SceneName()));
    }
}

TEST_P(CarWindow, TheCarTurnsFollowsADragAndThenCreeps) {
    Game game = Enter();
    const auto turnDuring = [](const std::function<void()>& action) {
        const float before = Stand().Euler().y;
        action();
        // DeltaAngle gives the signed difference the short way round, so passing 360 does no harm,
        // but a turn has to stay under 180 degrees to be measured.
        return DeltaAngle(before, Stand().Euler().y);
    };
    EXPECT_NEAR(turnDuring([&] { game.Wait(1); }), 75, 2);

    const Vec2 car = ScreenRectOf(game.Shown("Car area")).Center();
    EXPECT_LT(turnDuring([&] { game.Drag(car, car + Vec2(150, 0)); }), -40);
    // Left alone at first, the car turns 75 degrees in a second. A drag to the right turns it the
    // other way, and in the second after that it creeps on by only about 2 degrees.
    EXPECT_NEAR(turnDuring([&] { game.Wait(1); }), 2, 0.1);
}

}  // namespace
}  // namespace skidline::test
