/*
 * Photographs the developer panels, the older screens and the test scenes. Each test opens its
 * scene or menu directly, taps what it needs and snaps after a short wait, in portrait or
 * landscape as the test's parameter says.
 */
#include "driver/game.h"
#include "shots.h"

namespace skidline::test {
namespace {

TEST_P(Shots, DeveloperCheats) {
    Game game = Game::InMeta({.portrait = IsPortrait(), .testMode = true});
    game.Wait(1);
    // Something may still cover the button after the first second. One press of Escape is tried
    // then, and WaitAndTap allows for the time it takes to clear.
    if (!game.CanTap("DEV")) game.Press(Key::Escape);
    game.WaitAndTap("DEV");
    game.Wait(0.5f);
    Snap(game, "dev_cheats");
}

TEST_P(Shots, DeveloperRaceTools) {
    Game game = Game::InScene("Meadow", {.portrait = IsPortrait()});
    game.WaitAndTap("Race tools/Handling");
    game.Wait(1);
    Snap(game, "dev_handling");
    // Goes on from the handling panel opened above, so the order of the two pictures matters.
    game.Tap("Tuning");
    Snap(game, "dev_tuning");
}

TEST_P(Shots, DeveloperOlderViewer) {
    Game game = Game::InScene("OlderViewer", {.portrait = IsPortrait(), .edit = [](SavingsForSDKs& record) {
                                                  // Marks all cars in the record as owned before the
                                                  // scene starts.
                                                  for (const auto& car : record.carsData)
                                                      car->openingProcent = kOwnedProcent;
                                              }});
    game.WaitAndTap("Open viewer");
    game.Wait(0.6f);
    Snap(game, "dev_older_viewer");
}

TEST_P(Shots, DeveloperOlderRacePanel) {
    Game game = Game::InScene("OlderRacePanel", {.portrait = IsPortrait()});
    game.WaitAndTap("Add gears");
    game.Wait(1.1f);
    Snap(game, "dev_older_race_panel");
}

TEST_P(Shots, DeveloperTestAids) {
    // Each name serves both as the scene to open and as the picture's name, so another scene needs
    // just an entry here. A new game is made for each, and none inherits the state of the one
    // before.
    for (const std::string name :
         {"PoolTest", "DebrisTest", "DentTest", "CameraTest", "Diagnostics", "SpareComponents"}) {
        Game game = Game::InScene(name, {.portrait = IsPortrait()});
        game.Wait(1);
        Snap(game, "dev_" + name);
    }
}

}  // namespace
}  // namespace skidline::test
