/*
 * Takes a picture of the start screen, then opens the loading window over it by code for a second.
 */
#include "core/loading_screen.h"
#include "driver/game.h"
#include "shots.h"

namespace skidline::test {
namespace {

TEST_P(Shots, StartScreen) {
    Game game({.portrait = IsPortrait()});
    game.Wait(2);
    Snap(game, "start");

    LoadingScreen::instance->ShowLoadingWindow(true);
    game.Wait(0.3f);
    Snap(game, "loading");
}

}  // namespace
}  // namespace skidline::test
