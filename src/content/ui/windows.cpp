/*
 * Assembles modal windows and popups from one common frame, and adds what makes them come and go.
 * `BuildFrame` lays out the dimmer, panel, body, ribbon and cross; `MakeWindow` then adds a `View`
 * to the root, and `MakePopup` an `AppearingDisappearing`. The `Add` functions create the root and
 * hand it to their `Make` counterpart.
 */
#include "content/ui/windows.h"

#include "content/ui/buttons.h"
#include "content/ui/text.h"

namespace skidline::kit {

namespace {

WindowFrame BuildFrame(Node root, const WindowStyle& style) {
    SetPlace(root, Stretch());
    AddDimmer(root);
    // A little low, so that the panel and the ribbon above it are centred together.
    Image& panel = AddPanel(root, "Panel", Center(0, -20, style.size.x, style.size.y), style.color);
    auto& shading = panel.Object().Add<ImageGradient>();
    shading.bottom = Color::Hex(0xc4c8e6);

    SceneObject& body = AddGroup(panel, "Body", Stretch(40, 40, 84, 46));
    // 90 short of the panel on either side, up to a limit: a panel 900 wide gets 720, and from
    // 1000 on it stays 820.
    const float ribbonWidth = std::min(style.size.x - 180, 820.0f);
    // The negative gap lifts the ribbon 52 above the panel's top edge. The other 68 of its height
    // overlap the panel, and the body starts at 84, so 16 stay free between them.
    Label& title = AddRibbon(panel, Top(0, -52, ribbonWidth, 120), style.title, style.ribbonColor);
    // Hangs 22 beyond the right edge and 28 above the top. `HideOnClose` dereferences this
    // pointer, so it needs a `closable` style.
    Button* close = style.closable ? &AddCloseButton(panel, TopRight(-22, -28, 100, 100)).button : nullptr;
    return {*root, panel, body, title, close};
}

}  // namespace

View& AddView(Node parent, std::string name, const Place& place, View::Motion motion, bool startsShown) {
    View& view = AddGroup(parent, std::move(name), place).Add<View>();
    view.motion = motion;
    view.startsShown = startsShown;
    return view;
}

Image& AddDimmer(Node parent) {
    // Far larger than the screen, so that it covers it even while a popup is scaled down.
    Image& dimmer = AddBox(parent, "Dimmer", Stretch(-20000), palette::kDim);
    dimmer.blocksTouches = true;
    return dimmer;
}

Window MakeWindow(Node root, const WindowStyle& style) {
    const WindowFrame frame = BuildFrame(root, style);
    View& view = root->Add<View>();
    view.motion = View::Motion::Pop;
    // The panel is named as the mover, while the view itself sits on the root, beside which the
    // dimmer is a separate child.
    view.mover = frame.panel.Object();
    return {frame, view};
}

Popup MakePopup(Node root, const WindowStyle& style, Appear mode) {
    // Braces evaluate from left to right, so the frame is built before the root gets its
    // animation.
    return {BuildFrame(root, style), MakeAppearing(root, mode)};
}

Window AddWindow(Node parent, std::string name, const WindowStyle& style) {
    return MakeWindow(parent->AddChild(std::move(name)), style);
}

Popup AddPopup(Node parent, std::string name, const WindowStyle& style, Appear mode) {
    return MakePopup(parent->AddChild(std::move(name)), style, mode);
}

AppearingDisappearing& MakeAppearing(Node object, Appear mode) {
    auto& appearing = object->Add<AppearingDisappearing>();
    // Alpha sets the first two flags and Scale just the third, so an object starts hidden in one
    // way, not both.
    appearing._onlyAlphaControl = mode == Appear::Alpha;
    appearing._alphaZeroOnStart = mode == Appear::Alpha;
    appearing._scaleZeroOnAwake = mode == Appear::Scale;
    return appearing;
}

}  // namespace skidline::kit
