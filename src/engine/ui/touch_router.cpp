/*
 * Turns a frame's input into down, drag and up calls on controls: touches first, then keys, then
 * the wheel. A touch that begins leaves a grip under its id, and its later phases find the control
 * through that grip, which a scroll view may take over on the way. Keys press buttons through
 * made-up touches at the button's centre. The flag of OnTouchUp is true only if a fresh map still
 * finds the control usable and within reach; a hold that is broken off ends with false.
 */
#include "engine/ui/touch_router.h"

#include "engine/scene/find.h"
#include "engine/ui/touch_map.h"

namespace skidline {
namespace {

constexpr float kDragThreshold = 18;  // Layout units.

/// The usable scroll views at and above the object, innermost first.
std::vector<ScrollView*> ScrollViewsAround(const SceneObject* object) {
    std::vector<ScrollView*> views;
    for (; object; object = object->Parent()) {
        if (auto* view = object->Get<ScrollView>(); view && IsUsable(*view)) views.push_back(view);
    }
    return views;
}

/// A key that was already down takes up only a button that is for holding, such as a pedal that has just
/// appeared; one that clicks needs a fresh press.
Button* ButtonFor(Key key, bool isFreshPress) {
    const auto answers = [&](const Button* button) {
        return button && std::ranges::count(button->keys, key) > 0 &&
               (isFreshPress || !button->onClick.HasListeners()) && IsUsable(*button);
    };
    // The map walks every canvas, so it is built only once some button is known to answer the key.
    if (std::ranges::none_of(FindAll<Button>(), answers)) return nullptr;

    const TouchMap map;
    for (TouchHandler* handler : map.Handlers()) {
        // Handlers come front to back, so of two buttons that share a key, the front one that can
        // be reached wins.
        if (auto* button = dynamic_cast<Button*>(handler); answers(button) && map.Reaches(*button))
            return button;
    }
    return nullptr;
}

Touch KeyTouch(Key key, Touch::Phase phase, const Button& button) {
    // Key 0 gets the id -1 and key 4 gets -5, apart from ids of zero and above.
    return {-1 - static_cast<int>(key), phase, ScreenRectOf(button.Object()).Center()};
}

}  // namespace

void TouchRouter::Route() {
    const Input& input = Input::Current();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == Touch::Phase::Began) {
            Begin(touch);
        } else {
            Continue(touch);
        }
    }

    // Asked after the touches, since one that began in this frame may have ended an edit.
    const bool isTyping = std::ranges::any_of(FindAll<TextField>(), &TextField::IsEditing);
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        RouteKey(input, static_cast<Key>(key), isTyping);

    if (input.Wheel() != 0) {
        const auto views = ScrollViewsAround(TouchMap().ObjectAt(input.PointerPosition()));
        if (!views.empty()) views.front()->Spin(input.Wheel());
    }
}

void TouchRouter::Begin(const Touch& touch) {
    const TouchMap map;
    Grip grip{map.HandlerAt(touch.position), map.ObjectAt(touch.position), touch.position};
    for (TextField* field : FindAll<TextField>()) {
        if (field != grip.handler) field->EndEdit();
    }
    for (ScrollView* view : ScrollViewsAround(grip.touched)) view->StopGliding();
    // With nothing touched there is no path up to a scroll view, so none can take this drag.
    if (grip.handler && grip.handler->KeepsDrags()) grip.touched = nullptr;

    // A grip without a handler is kept too, as a drag on bare content can still go to a scroll
    // view.
    grips[touch.id] = grip;
    if (grip.handler) grip.handler->OnTouchDown(touch);
}

void TouchRouter::Continue(const Touch& touch) {
    const auto entry = grips.find(touch.id);
    if (entry == grips.end()) return;
    Grip& grip = entry->second;

    if (grip.handler && !IsUsable(*grip.handler))
        std::exchange(grip.handler, nullptr)->OnTouchUp(touch, false);
    if (touch.delta != Vec2(0)) {
        // Comes before the drag call, so a view that takes the finger gets this frame's movement.
        OfferToScrollViews(grip, touch);
        if (grip.handler) grip.handler->OnTouchDrag(touch);
    }
    if (touch.phase == Touch::Phase::Ended) {
        TouchHandler* handler = grip.handler;
        // The handler is copied out first, because the grip lies inside the entry that is erased.
        grips.erase(entry);
        if (handler) handler->OnTouchUp(touch, TouchMap().HandlerAt(touch.position) == handler);
    }
}

void TouchRouter::OfferToScrollViews(Grip& grip, const Touch& touch) {
    for (ScrollView* view : ScrollViewsAround(grip.touched)) {
        const SceneObject& space = view->Object();
        // Measured in the view's own units: on a canvas at scale 0.5, 9 pixels make the 18 of the
        // threshold. Travel along an axis the view does not scroll counts as 0, which leaves it to
        // a view further out.
        const Vec2 way = glm::abs(ToLocalPoint(space, touch.position) - ToLocalPoint(space, grip.start));
        if (std::max(view->horizontal ? way.x : 0, view->vertical ? way.y : 0) < kDragThreshold) continue;

        // The first view past the threshold settles it; no other can take the finger afterwards.
        grip.touched = nullptr;
        if (grip.handler == view) return;
        if (grip.handler) grip.handler->OnTouchUp(touch, false);
        grip.handler = view;
        view->OnTouchDown(touch);
        return;
    }
}

void TouchRouter::RouteKey(const Input& input, Key key, bool isTyping) {
    Ref<Button>& held = keyGrips[static_cast<size_t>(key)];
    if (held) {
        if (input.IsDown(key) && IsUsable(*held)) return;
        Button& button = *std::exchange(held, nullptr);
        button.OnTouchUp(KeyTouch(key, Touch::Phase::Ended, button), TouchMap().Reaches(button));
    } else if (input.IsDown(key) && !isTyping) {
        held = ButtonFor(key, input.WentDown(key));
        if (held) held->OnTouchDown(KeyTouch(key, Touch::Phase::Began, *held));
    }
}

}  // namespace skidline
