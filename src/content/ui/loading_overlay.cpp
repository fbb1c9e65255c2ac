#include "content/ui/loading_overlay.h"

#include "content/ui/kit.h"
#include "core/loading_screen.h"
#include "core/record/saving_trouble_line.h"
#include "engine/ui/ui_rect.h"

namespace skidline {

using namespace kit;

namespace {
constexpr int kSortingOrder = 1000;
}

// Along the top edge, above the counters, and thin enough to leave every button free; between races in
// landscape, under the banner ad; in a race, under the HUD's top row. It takes no touches.
void AddSavingTroubleLine() {
    SceneObject& canvas = AddCanvas("Saving trouble", kSortingOrder + 1);
    Image& pill = AddShape(canvas, "Saving trouble line", Top(0, -14, Oriented(1100.0f, 1040.0f), 58),
                           Shape::Pill, palette::kRed.WithAlpha(0.92f));
    Label& text = AddCaption(pill.Object(), Stretch(28, 28, 16, 2),
                             "Progress cannot be saved: a file cannot be written", kSmall.Sized(28));
    pill.Object().SetActive(false);
    auto& notice = canvas.Add<SavingTroubleLine>();
    notice.line = pill.Object();
    notice.text = text.Object().Require<LocalizedText>();
    notice.atTop = {pill.Object().Require<UiRect>().AnchoredPosition(),
                    pill.Object().Require<UiRect>().SizeDelta()};
    notice.belowBanner = {{0, -106}, {600, 60}};  // Between the counters and the league, under the banner.
    // Between the top row of the HUD and the road; in portrait, between the place and the respawn button.
    notice.belowHud = {{0, -200}, {Oriented(1100.0f, 660.0f), 48}};
}

SceneObject& AddLoadingPicture(Node parent) {
    SceneObject& picture = AddGroup(parent, "Loading picture");
    AddBackdrop(picture);
    AddIcon(picture, Center(0, 170, 900, 244), "logo");
    AddShape(picture, "Shadow", Center(0, -172, 190, 22), Shape::Pill, palette::kInk.WithAlpha(0.3f));
    Spin(Bob(AddIcon(picture, Center(0, -82, 170, 170), "wheel"), 7, 0.4f), 420);
    AddCaption(picture, Center(0, -260, 800, 80), "Loading...", kHeading);
    return picture;
}

LoadingScreen& AddLoadingOverlay() {
    SceneObject& canvas = AddCanvas("Loading overlay", kSortingOrder);
    View& window = AddView(canvas, "Loading window", Stretch(), View::Motion::Fade);
    window.seconds = 0.15f;
    AddLoadingPicture(window);
    auto& screen = canvas.Add<LoadingScreen>();
    screen.loadingWindow = window;
    return screen;
}

}  // namespace skidline
