#include "content/ui/loading_overlay.h"

#include "content/ui/kit.h"
#include "core/loading_screen.h"

namespace skidline {

using namespace kit;

namespace {
constexpr int kSortingOrder = 1000;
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
