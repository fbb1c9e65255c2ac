/*
 * Opens the older viewer scene and checks its lists of owned cars and wheels, and the turning
 * stand that carries the car. Tapping items must leave the saved choice alone, and closing the
 * window must clear away the car and the item buttons, so that opening it again does not double
 * them.
 */
#include "driver/game.h"
#include "engine/scene/find.h"
#include "meta/older_viewer/ui_cars_window.h"
#include "meta/older_viewer/viewer_buttons.h"
#include "vehicle/car_customization.h"

namespace skidline::test {
namespace {

// Comet at 0 is still listed beside Mule, which makes 2 of 8. Among the wheels, 75 is not enough:
// wheel_rally stays out of the list.
void OwnSome(SavingsForSDKs& record) {
    record.FindCar("Comet")->openingProcent = 0;
    record.FindCar("Mule")->openingProcent = 100;
    record.FindCarPart("wheel_star")->openingProcent = 100;
    record.FindCarPart("wheel_rally")->openingProcent = 75;
    record.playerCustomization.wheelId = "wheel_star";
}

TEST(OlderViewer, ListsWhatIsOwnedAndStoresNoChoice) {
    Game game = Game::InScene("OlderViewer", {.edit = OwnSome});
    game.WaitAndTap("Open viewer");
    EXPECT_EQ(game.TextOf("Count"), "Opened 2/8");

    game.Tap("Item Mule");
    EXPECT_TRUE(game.Shows("Item Comet/Selected"));
    EXPECT_FALSE(game.Shows("Item Mule/Selected"));
    EXPECT_EQ(game.Saved().currentCar, "Comet");

    game.Tap("Wheels");
    game.Tap("Item wheel_stock");
    // The count for wheels is in Russian, whereas the one for cars is in English.
    EXPECT_EQ(game.TextOf("Count"), "Открыто 2/6");
    EXPECT_EQ(FindAll<ShopButton>().size(), 2u) << "the cars' items are gone";
    EXPECT_TRUE(game.Shows("Item wheel_star/Selected"));
    EXPECT_FALSE(game.Shows("Item wheel_rally"));

    game.Tap("Close");
    EXPECT_FALSE(Find<CarCustomization>() || Find<ShopButton>());
    game.WaitAndTap("Open viewer");
    game.Tap("Car button");
    EXPECT_EQ(FindAll<ShopButton>().size(), 2u);
    EXPECT_EQ(FindAll<CarCustomization>().size(), 1u);
}

TEST(OlderViewer, TurnsUntilAFingerHoldsIt) {
    Game game = Game::InScene("OlderViewer");
    game.WaitAndTap("Open viewer");
    // Returns the change in the stand's angle about y. Twenty degrees in half a second is 40
    // degrees a second, and a held finger must bring it to 0.
    const auto turnInHalfASecond = [&] {
        const SceneObject& stand = *Find<UICarsWindow>()->carForUISpawnPoint;
        const float before = stand.Euler().y;
        game.Wait(0.5f);
        return stand.Euler().y - before;
    };

    EXPECT_NEAR(turnInHalfASecond(), 20, 1);
    game.TouchDown("Grip");
    EXPECT_NEAR(turnInHalfASecond(), 0, 1);
    game.TouchUp();
    EXPECT_NEAR(turnInHalfASecond(), 20, 1);
}

}  // namespace
}  // namespace skidline::test
