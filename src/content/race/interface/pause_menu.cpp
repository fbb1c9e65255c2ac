/*
 * Builds the pause window on a child canvas of the race's object and hands the window's view and
 * its two buttons to a `PauseGameMenu` on that canvas.
 */
#include "content/race/interface/parts.h"
#include "content/ui/key_legend.h"
#include "content/ui/kit.h"
#include "race/hud/pause_game_menu.h"
#include "race/race_controller.h"

namespace skidline::race_interface {

using namespace kit;

void AddPauseMenu(RaceController& race) {
    SceneObject& canvas = MakeCanvas(race.Object().AddChild("Pause menu"), kPauseOrder).Object();
    const Window window =
        AddWindow(canvas, "Pause window", {.title = "Paused", .size = {940, 680}, .closable = false});

    auto& menu = canvas.Add<PauseGameMenu>();
    menu.pauseWindow = window.view;
    menu.closePause =
        AddButton(window.body, "Continue", Top(0, 24, 600, 160), "Continue", palette::kGreen, "play");
    // Either key resumes the race. The main menu button is given no key here, so a stray Return
    // does not choose it.
    menu.closePause->keys = {Key::Escape, Key::Return};
    menu.mainMenuButton =
        AddButton(window.body, "Main menu", Top(0, 210, 600, 124), "Main menu", palette::kBlue, "home");
    AddKeyLegend(window.body, Bottom(0, 6, 860, 156));
}

}  // namespace skidline::race_interface
