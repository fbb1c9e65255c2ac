/*
 * Flattens the object trees of the enabled canvases into a list of areas that catch touches, and
 * answers questions about points by searching it. Collect walks from back to front and hands each
 * child the clip and handler it inherits; the constructor then reverses the list, so the first
 * area that contains a point is the front-most. Clips are fixed when the map is built, while
 * rectangles and usability are read anew for each question. The areas hold plain pointers, so a
 * map must not outlive the objects in it.
 */
#include "engine/ui/touch_map.h"

#include "engine/render/screen.h"
#include "engine/ui/view.h"

namespace skidline {
namespace {

/// Every interface object has a rectangle, which is none of the kinds of component looked for here: one
/// comparison passes over it, where the searches for those kinds would each walk its class tree.
bool IsRect(Component& component) {
    return ComponentAs<UiRect>(&component) != nullptr;
}

// The kinds looked for here are final, so these too are single comparisons.
bool LocksControls(Component& component) {
    // A view that is no longer shown but still on screen locks its controls here, yet
    // IsOutOfTheWay keeps it in the map, where it can go on catching touches.
    if (const View* view = ComponentAs<View>(&component)) return !view->IsShown();
    const UiGroup* group = ComponentAs<UiGroup>(&component);
    return group && group->IsEnabled() && !group->interactable;
}

bool IsOutOfTheWay(Component& component) {
    if (const View* view = ComponentAs<View>(&component)) return !view->IsOnScreen();
    UiGroup* group = ComponentAs<UiGroup>(&component);
    return group && LocksControls(*group) && group->alpha <= 0;
}

}  // namespace

bool IsUsable(const TouchHandler& handler) {
    if (!handler.IsActiveAndEnabled() || !handler.interactable || IsCollapsed(handler.Object())) return false;
    for (const SceneObject* object = &handler.Object(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            // One lock anywhere up the tree is enough; an unlocked group nearer the handler does
            // not lift it.
            if (!IsRect(*component) && LocksControls(*component)) return false;
        }
    }
    return true;
}

TouchMap::TouchMap() {
    for (const Canvas* canvas : CanvasesBackToFront()) {
        Collect({&canvas->Object(), nullptr, {Vec2(0), Screen::Current().Size()}});
    }
    std::ranges::reverse(areas);
}

void TouchMap::Collect(Area area) {
    const SceneObject& object = *area.object;
    if (!object.IsActive() || object.IsBeingDestroyed() || IsCollapsed(object)) return;

    bool catches = false;
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (IsRect(*component)) continue;
        // Returning here, before anything is added, leaves out the object and its whole branch.
        if (IsOutOfTheWay(*component)) return;
        // A scroll view clips even while disabled, a UiClip only while enabled. The narrower clip
        // holds for this object as well as its children.
        if (ComponentAs<ScrollView>(component) ||
            (component->IsEnabled() && ComponentAs<UiClip>(component))) {
            area.clip = area.clip.Intersection(ScreenRectOf(object));
        }
        if (!component->IsEnabled()) continue;
        if (auto* handler = ComponentAs<TouchHandler>(component); handler && handler->CatchesTouches()) {
            area.handler = handler;
            catches = true;
        } else if (const auto* graphic = ComponentAs<Graphic>(component)) {
            catches = catches || graphic->blocksTouches;
        }
    }
    // A graphic without a handler of its own goes in with the inherited one, so a touch on a
    // button's label reaches the button.
    if (catches) areas.push_back(area);
    for (const auto& child : object.Children()) Collect({child.get(), area.handler, area.clip});
}

const TouchMap::Area* TouchMap::AreaAt(Vec2 pixel) const {
    const auto found = std::ranges::find_if(areas, [pixel](const Area& area) {
        return area.clip.Contains(pixel) &&
               LocalRectOf(*area.object).Contains(ToLocalPoint(*area.object, pixel));
    });
    return found == areas.end() ? nullptr : &*found;
}

SceneObject* TouchMap::ObjectAt(Vec2 pixel) const {
    const Area* area = AreaAt(pixel);
    return area ? area->object : nullptr;
}

TouchHandler* TouchMap::HandlerAt(Vec2 pixel) const {
    const Area* area = AreaAt(pixel);
    // An unusable handler still blocks the point: the answer is null, not a control behind it.
    return area && area->handler && IsUsable(*area->handler) ? area->handler : nullptr;
}

bool TouchMap::Reaches(const TouchHandler& handler) const {
    // The corners are drawn in by 2%, so a control 200 pixels wide is probed 4 pixels inside its
    // left edge.
    constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.02f, 0.02f}, {0.98f, 0.02f}, {0.02f, 0.98f}, {0.98f, 0.98f}};
    const Rect rect = ScreenRectOf(handler.Object());
    return std::ranges::any_of(kProbes, [&](Vec2 probe) { return HandlerAt(rect.At(probe)) == &handler; });
}

std::vector<TouchHandler*> TouchMap::Handlers() const {
    std::vector<TouchHandler*> handlers;
    for (const Area& area : areas) {
        // Graphics below a control carry its handler too, so only the area on the handler's own
        // object counts.
        if (area.handler && &area.handler->Object() == area.object && IsUsable(*area.handler)) {
            handlers.push_back(area.handler);
        }
    }
    return handlers;
}

}  // namespace skidline
