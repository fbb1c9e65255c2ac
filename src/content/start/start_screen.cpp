/*
 * Lays out the title screen over the moving landscape and wires its play button to
 * StartScreenLoading::StartGame. The returned component sits on the canvas and holds the loading
 * picture, which starts hidden.
 */
#include "content/start/start_screen.h"

#include "content/start/start_landscape.h"
#include "content/ui/key_legend.h"
#include "content/ui/kit.h"
#include "content/ui/loading_overlay.h"
#include "core/startup/start_screen_loading.h"

namespace skidline {

using namespace kit;

StartScreenLoading& AddStartScreen() {
    AddStartLandscape();

    SceneObject& canvas = AddCanvas("Start screen");
    Bob(AddIcon(canvas, Oriented(Top(0, 50, 1040, 282), Top(0, 220, 1000, 271)), "logo"), 8, 3);
    AddKeyLegend(canvas, Oriented(BottomLeft(50, 50, 860, 156), Bottom(0, 70, 780, 156)));

    // The first place is for a wide screen, the second for a tall one, where the button is larger:
    // 640 by 210 instead of 520 by 190.
    const Place playPlace = Oriented(BottomRight(70, 50, 520, 190), Bottom(0, 300, 640, 210));
    const ButtonParts play = AddButton(canvas, "Play", playPlace, "Play", palette::kYellow, "play");
    AddKeycap(play, TopRight(24, -30, 116, 56), "Enter");
    Pulse(play, 0.03f);

    auto& screen = canvas.Add<StartScreenLoading>();
    screen.loadingBG = AddLoadingPicture(canvas);
    screen.loadingBG->SetActive(false);
    play.button.onClick.Subscribe(&screen, &StartScreenLoading::StartGame);
    return screen;
}

}  // namespace skidline
