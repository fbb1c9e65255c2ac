/*
 * Finds objects by name among what is shown, decides whether a touch at their middle would reach
 * them, and sends the touches. `AllShown` gathers the candidates, `TakesTap` asks a `TouchMap`
 * what lies under the middle, and `TakesTapAfterScrolling` tries again with the enclosing scroll
 * views moved. Taps by name keep the scrolling that made them possible, while mere questions put
 * it back. A map describes one layout, so `UpdateLayout` comes before it and scrolling calls for a
 * new one.
 */
#include "driver/stage.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/touch_map.h"
#include "engine/ui/view.h"

namespace skidline::test {
namespace {

/// The last step of the name is the object's own; each earlier one is any ancestor, in order.
bool Matches(const SceneObject& object, std::string_view name) {
    // Cuts a matching last step off `name`, which it changes. The rest must be empty or end in a
    // slash, so an object "Close" does not match "AutoClose".
    const auto takeLastStep = [&name](const std::string& step) {
        if (!name.ends_with(step)) return false;
        const std::string_view rest = name.substr(0, name.size() - step.size());
        if (!rest.empty() && !rest.ends_with('/')) return false;
        name = rest.substr(0, rest.empty() ? 0 : rest.size() - 1);
        return true;
    };
    if (!takeLastStep(object.name)) return false;
    // Ancestors that do not match are skipped. For "Garage/Close" on a Close in a Panel in a
    // Garage, the object leaves "Garage", the Panel changes nothing, and the Garage empties the
    // name, which is a match.
    for (const SceneObject* above = object.Parent(); above && !name.empty(); above = above->Parent()) {
        takeLastStep(above->name);
    }
    return name.empty();
}

// A view is judged by `IsShown` alone. A group hides only while enabled and at zero alpha; other
// components hide nothing.
bool Hides(const std::unique_ptr<Component>& component) {
    if (const auto* view = dynamic_cast<const View*>(component.get())) return !view->IsShown();
    const auto* group = dynamic_cast<const UiGroup*>(component.get());
    return group && group->IsEnabled() && group->alpha <= 0;
}

// Returning before the children leaves out everything below a hidden object. Parents come before
// their children, in painting order, so the last entry is the front-most.
void CollectShown(SceneObject& object, std::vector<SceneObject*>& shown) {
    if (!object.IsActive() || object.IsBeingDestroyed() || IsCollapsed(object)) return;
    if (std::ranges::any_of(object.Components(), Hides)) return;
    shown.push_back(&object);
    for (const auto& child : object.Children()) CollectShown(*child, shown);
}

/// In painting order; an empty name matches all.
std::vector<SceneObject*> AllShown(std::string_view name = {}) {
    std::vector<SceneObject*> shown;
    for (const Canvas* canvas : CanvasesBackToFront()) CollectShown(canvas->Object(), shown);
    if (!name.empty())
        std::erase_if(shown, [name](const SceneObject* each) { return !Matches(*each, name); });
    return shown;
}

Vec2 MiddleOf(const SceneObject& object) {
    return ScreenRectOf(object).Center();
}

/// The control under the object's middle is the object, a part of it, or the one that it is a part of.
bool TakesTap(const SceneObject& object, const TouchMap& map) {
    const TouchHandler* handler = map.HandlerAt(MiddleOf(object));
    if (!handler) return false;
    // An object with a handler of its own must be hit itself; a button inside it that covers its
    // middle does not count.
    if (object.Get<TouchHandler>()) return &handler->Object() == &object;
    // A label on a button counts through the button. A scroll view does not count as an owner, or
    // any plain content in one would pass as tappable.
    const bool isItsOwner =
        handler == object.GetInParent<TouchHandler>() && !dynamic_cast<const ScrollView*>(handler);
    return isItsOwner || handler->Object().IsWithin(object);
}

/// Scrolls where that helps, and scrolls back unless the result is to be kept.
bool TakesTapAfterScrolling(const SceneObject& object, bool keepScroll) {
    std::vector<std::pair<SceneObject*, Vec3>> before;
    // Goes from the innermost scroll view outwards, noting each content's position before moving
    // it, so that nested views can all be put back.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        ScrollView* view = above->Get<ScrollView>();
        if (!view || !view->Content() || !IsUsable(*view)) continue;
        before.emplace_back(view->Content(), view->Content()->LocalPosition());
        view->ScrollTo(object);
    }
    // Needs a fresh map, as the caller's shows the places before scrolling. Without a scroll view
    // nothing has moved, so trying again is pointless.
    const bool takesTap = !before.empty() && TakesTap(object, TouchMap());
    if (!takesTap || !keepScroll) {
        for (const auto& [content, position] : before) content->SetLocalPosition(position);
    }
    return takesTap;
}

SceneObject* FindTappable(std::string_view name, bool keepScroll) {
    UpdateLayout();
    const TouchMap map;
    // Goes from back to front and returns the first that takes a tap, whereas `Shown` gives the
    // front-most match. Failed candidates have their scrolling undone, so one map serves them all.
    for (SceneObject* object : AllShown(name)) {
        if (TakesTap(*object, map) || TakesTapAfterScrolling(*object, keepScroll)) return object;
    }
    return nullptr;
}

SceneObject& RequireTappable(std::string_view name) {
    if (SceneObject* object = FindTappable(name, true)) return *object;
    const std::vector<SceneObject*> shown = AllShown(name);
    std::string reason = "nothing of that name is shown";
    if (!shown.empty()) {
        // The reason is worked out for the front-most match only, even if several were tried.
        const SceneObject* front = TouchMap().ObjectAt(MiddleOf(*shown.back()));
        reason = !front                           ? "no control is on the screen there"
                 : front->IsWithin(*shown.back()) ? "it takes no presses now"
                                                  : "the touch would land on " + front->Path();
    }
    throw std::runtime_error(fmt::format("Cannot tap \"{}\": {}", name, reason));
}

bool IsReadable(const Label* label) {
    return label && label->IsEnabled() && label->color.a > 0;
}

}  // namespace

void Stage::Tap(std::string_view name) {
    TapAt(MiddleOf(RequireTappable(name)));
}

void Stage::Tap(const SceneObject& object) {
    UpdateLayout();
    // Scrolling is tried only when the object cannot be tapped where it is, so a reachable one
    // does not move.
    if (!TakesTap(object, TouchMap()) && !TakesTapAfterScrolling(object, true)) {
        throw std::runtime_error("Cannot tap " + object.Path() + ": it is hidden, locked or covered");
    }
    TapAt(MiddleOf(object));
}

void Stage::TapAndSettle(std::string_view name) {
    WaitAndTap(name);
    Wait(0.5f);
}

void Stage::WaitAndTap(std::string_view name, float atMostSeconds) {
    // A window that pops in can take presses while it is still moving; wait until it stands.
    std::optional<Rect> last;
    // Stops once the middle moves less than a pixel between two frames in a row, so at least one
    // frame runs. A frame in which the object cannot be tapped clears `last` and starts the
    // comparison over. Looking does not keep any scrolling.
    for (float waited = 0; waited < atMostSeconds; waited += frameSeconds) {
        const SceneObject* object = FindTappable(name, false);
        const std::optional<Rect> now = object ? std::optional(ScreenRectOf(*object)) : std::nullopt;
        if (now && last && glm::distance(now->Center(), last->Center()) < 1) break;
        last = now;
        Step();
    }
    // Also reached when time runs out: it then throws with the reason, or taps an object that is
    // still moving.
    Tap(name);
}

void Stage::TapAt(Vec2 pixel) {
    constexpr int kTappingFinger = 99;  // Not one that a test is holding down.
    // Press and release each run a frame, so the game sees the finger down for one frame before it
    // lifts.
    TouchDown(pixel, kTappingFinger);
    TouchUp(kTappingFinger);
}

void Stage::TouchDown(std::string_view name, int finger) {
    TouchDown(MiddleOf(RequireTappable(name)), finger);
}

void Stage::TouchDown(Vec2 pixel, int finger) {
    Input::Current().Send(Input::TouchEvent{finger, Touch::Phase::Began, pixel});
    Step();
}

void Stage::TouchMove(Vec2 pixel, int finger) {
    Input::Current().Send(Input::TouchEvent{finger, Touch::Phase::Moved, pixel});
    Step();
}

void Stage::TouchUp(int finger) {
    const std::vector<Touch>& touches = Input::Current().Touches();
    const auto touch = std::ranges::find(touches, finger, &Touch::id);
    if (touch == touches.end()) throw std::runtime_error(fmt::format("Finger {} is not down", finger));
    // The finger lifts where it last was, so callers need not repeat the position after moves.
    Input::Current().Send(Input::TouchEvent{finger, Touch::Phase::Ended, touch->position});
    Step();
}

void Stage::Drag(Vec2 from, Vec2 to, int frames) {
    TouchDown(from);
    // Starts at 1 because `TouchDown` was already at `from`. From x 0 to 100 in 10 frames, the
    // moves land on 10, 20 and so on to 100, so the finger lifts exactly at `to`.
    for (int frame = 1; frame <= frames; ++frame)
        TouchMove(Lerp(from, to, static_cast<float>(frame) / frames));
    TouchUp();
}

void Stage::Type(std::string text) {
    Input::Current().Send(Input::TextEvent{std::move(text)});
    Step();
}

bool Stage::Shows(std::string_view name) const {
    return !AllShown(name).empty();
}

SceneObject& Stage::Shown(std::string_view name) const {
    const std::vector<SceneObject*> shown = AllShown(name);
    if (shown.empty()) throw std::runtime_error(fmt::format("Nothing named \"{}\" is shown", name));
    return *shown.back();
}

bool Stage::CanTap(std::string_view name) const {
    return FindTappable(name, false) != nullptr;
}

std::string Stage::TextOf(std::string_view name) const {
    std::vector<SceneObject*> parts;
    CollectShown(Shown(name), parts);
    for (const SceneObject* part : parts) {
        // The object's own label comes before those below it. Disabled labels are passed over, but
        // one with a fully transparent colour still counts, unlike in `ShowsText`.
        if (const Label* label = part->Get<Label>(); label && label->IsEnabled())
            return WithoutMarkup(label->text);
    }
    throw std::runtime_error(fmt::format("\"{}\" shows no label", name));
}

bool Stage::ShowsText(std::string_view text) const {
    return std::ranges::any_of(AllShown(), [text](const SceneObject* object) {
        const Label* label = object->Get<Label>();
        // Tags are removed before searching, so text that a tag interrupts is still found, but it
        // must lie within a single label.
        return IsReadable(label) && WithoutMarkup(label->text).find(text) != std::string::npos;
    });
}

std::vector<SceneObject*> Stage::Tappable() const {
    UpdateLayout();
    const TouchMap map;
    std::vector<SceneObject*> objects;
    for (const TouchHandler* handler : map.Handlers()) {
        SceneObject& object = handler->Object();
        // The scrolling is undone after each try, so the map stays right for the next control and
        // the screen is left as it was.
        if (TakesTap(object, map) || TakesTapAfterScrolling(object, false)) objects.push_back(&object);
    }
    return objects;
}

}  // namespace skidline::test
