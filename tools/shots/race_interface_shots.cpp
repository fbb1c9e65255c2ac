/*
 * Plays into a race and takes pictures of its interface, from the countdown to the pause window.
 * One function makes the whole walk, and a test for each language calls it.
 */
#include "driver/autopilot.h"
#include "driver/game.h"
#include "race/race_controller.h"
#include "shots.h"
#include "vehicle/player_controller.h"

namespace skidline::test {
namespace {

void PlayFirstRace(bool portrait, const std::string& language) {
    Game game({.portrait = portrait, .language = language});
    const auto snap = [&](const std::string& name) {
        Snap(game, language == "en" ? name : name + "_" + language);
    };
    game.Play();
    game.Wait(0.5f);
    snap("race_countdown");
    game.WaitUntil([&] { return game.Shows("Go"); });
    game.Wait(0.4f);
    snap("race_go");
    // The walk expects the steering tutorial on an upright screen only, so it does not wait for it
    // on a wide one.
    if (portrait) {
        game.WaitUntil([&] { return game.Shows("Steering tutorial"); });
        game.Wait(0.6f);
        snap("race_tutorial");
    }

    Autopilot(game).DriveFor(12);
    auto& race = *Find<RaceController>();
    const SceneObject& car = Find<PlayerController>()->Object();
    // Both money effects are called directly, so they are in the picture whatever the autopilot
    // hit. The offset keeps them apart.
    race.ShowMoneyForCrash(car.ToWorldPoint({4, 0, 3}), 5, UICoinType::SMALL_OBJ);
    race.ShowMoneyForCrash(car.Position(), 50, UICoinType::BIG_OBJECT);
    game.Wait(0.3f);
    snap("race_hud");

    game.Tap("Pause");
    game.Wait(0.5f);
    snap("race_pause");
}

TEST_P(Shots, RaceInterface) {
    PlayFirstRace(IsPortrait(), "en");
}

TEST_P(Shots, RaceInterfaceInRussian) {
    PlayFirstRace(IsPortrait(), "ru");
}

}  // namespace
}  // namespace skidline::test
