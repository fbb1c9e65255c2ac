/*
 * Shows the older results screen without a race. One object carries the GameoverController, linked
 * to the screen, and SampleRaceEnd, which on start initialises the controller, makes up an outcome
 * from the player's saved data and passes it to the screen.
 */
#include "content/race/result/result_screens.h"
#include "content/test_scenes/test_scenes.h"
#include "content/ui/kit.h"
#include "core/data_controller.h"
#include "race/result/game_over_ui.h"
#include "race/result/gameover_controller.h"
#include "race/result/gear_car_track.h"

namespace skidline {
namespace {

/// A second place that reaches every window. It grants nothing by itself.
GameOverData SampleOutcome(const DataController& hub) {
    GameOverData data;
    data.raceData.playerPosition = 2;
    data.moneyForCrash = 35;
    data.moneyForPosition = 125;
    data.summMoney = data.moneyForCrash + data.moneyForPosition;
    data.gears = 10;
    data.lastGearsCount = 20;
    // The 10 gears lift the count from 20 to 30, which is exactly the price, so the next car is
    // fully paid for.
    data.newGearsCount = data.currentCarPrice = 30;

    const std::shared_ptr<CarData> car = NextCarForGears(hub);
    // A null car means that none is left to open. The two flags are opposites, and the new car's
    // image then stays unset.
    data.isAllCarsOpened = !car;
    data.isOpeningCar = !data.isAllCarsOpened;
    if (car) data.newCarImage = hub.carsDatabase.Find(car->id)->carIcon;

    const auto& parts = hub.savingsData.carPartsData;
    const auto missing = std::ranges::find_if_not(parts, &CarPartData::IsOwned);
    // With every part owned there is nothing to present, so the part fields keep their defaults.
    if (missing == parts.end()) return data;
    const CarPart& config = *hub.carPartsDatabase.Find((*missing)->id);
    data.openingCarPart = *missing;
    data.openedCarPartImage = config.carPartIcon;
    data.carPartType = config.carPartType;
    data.openingProcentStep = 25;
    data.isCarPartOpened = true;
    return data;
}

class SampleRaceEnd : public Component {
    void OnStart() override {
        auto& controller = Object().Require<GameoverController>();
        controller.Initialize();
        controller.gameoverData = SampleOutcome(*DataController::instance);
        controller.gameoverUI->GameOverUIStart(controller.gameoverData);
    }
};

}  // namespace

void BuildOlderResults() {
    kit::AddBackdrop(kit::AddCanvas("Background"));
    SceneObject& root = SceneObject::Create("Game over");
    root.Add<GameoverController>().gameoverUI =
        Instantiate(OlderResultScreenTemplate(), &root).Require<GameOverUI>();
    // Added after gameoverUI is set, because its OnStart uses that reference.
    root.Add<SampleRaceEnd>();
}

}  // namespace skidline
