/*
 * Fits wheels, hood and roof parts to a car in the meta game and reads back the names of the
 * models hanging at its spawn points. Initialize picks the parts by faction, while SetupDriver
 * takes three ids directly. The tests refit the same car repeatedly, so a part left over from an
 * earlier fitting would show up as an extra name.
 */
#include "vehicle/car_customization.h"

#include "content/vehicles/catalog.h"
#include "driver/game.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;

struct FittedParts : testing::Test {
    /// What hangs at the first wheel, the hood and the roof.
    std::vector<std::string> Worn() {
        game.Step();
        std::vector<std::string> names;
        for (const auto* points :
             {&car.wheelsSpawnPositions, &car.capotCarPartSpawnPositions, &car.roofCarPartSpawnPositions}) {
            for (const auto& model : points->at(0)->Children()) names.push_back(model->name);
        }
        return names;
    }

    Game game = Game::InMeta();
    CarCustomization& car = Instantiate(CarTemplate("Mule")).Require<CarCustomization>();
};

TEST_F(FittedParts, ThePlayerWearsTheChosenOnesAndOpponentsTheDefaults) {
    game.Record().playerCustomization = {"wheel_gold", "hood_horns", "roof_crown"};
    car.Initialize(Faction::Player);
    // The repeat shows that a refit replaces parts: the count below stays at four wheels instead
    // of growing to eight.
    car.Initialize(Faction::Player);
    EXPECT_THAT(Worn(), ElementsAre("wheel_gold", "hood_horns", "roof_crown"));
    EXPECT_EQ(car.wheelsInstances.size(), 4u);

    car.Initialize(Faction::Neutral);
    EXPECT_THAT(Worn(), ElementsAre("wheel_gold", "hood_horns", "roof_crown"));

    car.Initialize(Faction::Enemy);
    EXPECT_THAT(Worn(), ElementsAre("wheel_stock", "hood_stock", "roof_stock"));
}

TEST_F(FittedParts, AnEmptyOrUnknownIdFallsBackOnTheDefault) {
    car.SetupDriver("wheel_withdrawn", "hood_scoop", "");
    EXPECT_THAT(Worn(), ElementsAre("wheel_stock", "hood_scoop", "roof_stock"));
}

}  // namespace
}  // namespace skidline::test
