/*
 * Scrolls the content by touch, wheel and code. A drag moves it at once and notes the distance;
 * the late frame turns that into a velocity while the finger is down, and afterwards lets the
 * content glide and pulls it back within its edges. `WayBack` measures how far it is out of place
 * and `MoveContent` applies each shift, both limited to the axes that scroll.
 */
#include "engine/scene/time.h"
#include "engine/ui/controls.h"

namespace skidline {
namespace {

constexpr float kGlideFriction = 4;  // Per second.
constexpr float kEdgeFriction = 30;  // Per second, beyond an edge.
constexpr float kSpringRate = 16;    // Per second.
constexpr float kDragBeyondEdge = 0.35f;
constexpr float kUnitsPerNotch = 220;
constexpr float kSlowest = 5;  // Layout units a second.

float Decay(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

}  // namespace

// The first child is the viewport and its first child the content. `WayBack` and `MoveContent`
// dereference the result, so callers have to test it first.
SceneObject* ScrollView::Content() const {
    if (Object().ChildCount() == 0 || Object().Child(0).ChildCount() == 0) return nullptr;
    return &Object().Child(0).Child(0);
}

void ScrollView::ScrollTo(const SceneObject& target) {
    if (!Content()) return;
    const SceneObject& viewport = *Content()->Parent();
    StopGliding();
    MoveContent(LocalRectOf(viewport).Center() - ToLocalPoint(viewport, ScreenRectOf(target).Center()));
    // Corrects the whole overshoot at once, so a target near an end does not set off the spring.
    MoveContent(WayBack());
}

void ScrollView::Spin(float notches) {
    // A velocity v that decays at rate f travels v / f in all, so multiplying by the friction
    // makes each notch cover about 220 units.
    velocity += (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * (kUnitsPerNotch * kGlideFriction);
}

void ScrollView::OnTouchDown(const Touch& touch) {
    finger = touch.id;
    StopGliding();
}

void ScrollView::OnTouchDrag(const Touch& touch) {
    if (finger != touch.id || !Content()) return;
    const SceneObject& viewport = *Content()->Parent();
    // Converting both ends of the movement and subtracting cancels the viewport's position and
    // leaves only the scaled distance.
    dragged = ToLocalPoint(viewport, touch.position) - ToLocalPoint(viewport, touch.position - touch.delta);
    // Opposite signs mean that the drag leads away from the way back; that axis then follows the
    // finger at 0.35 of its speed.
    const glm::bvec2 goesFurtherOut = glm::lessThan(WayBack() * dragged, Vec2(0));
    dragged *= glm::mix(Vec2(1), Vec2(kDragBeyondEdge), goesFurtherOut);
    MoveContent(dragged);
}

void ScrollView::OnTouchUp(const Touch& touch, bool /*isClick*/) {
    if (finger == touch.id) finger.reset();
}

void ScrollView::OnLateFrame() {
    // Taken before the early return, so that an old drag is not counted in a later frame.
    const Vec2 moved = std::exchange(dragged, Vec2(0));
    if (!Content() || Time::RealDelta() <= 0) return;
    if (finger) {
        // Blends the finger's speed into the old one. A finger held still feeds in zeros, and
        // after 0.1 s about 5% of the speed is left, so letting go then hardly flings.
        velocity = Lerp(moved / Time::RealDelta(), velocity, Decay(kEdgeFriction));
        return;
    }

    MoveContent(velocity * Time::RealDelta());
    const Vec2 back = WayBack();
    const glm::bvec2 isOut = glm::notEqual(back, Vec2(0));
    velocity *= glm::mix(Vec2(Decay(kGlideFriction)), Vec2(Decay(kEdgeFriction)), isOut);
    if (glm::length(velocity) < kSlowest) StopGliding();
    // Closes a gap of less than one unit outright, because the spring alone only ever approaches
    // the edge. At 60 frames a second it covers about 23% of the gap in each.
    MoveContent(glm::length(back) < 1 ? back : back * (1 - Decay(kSpringRate)));
}

void ScrollView::OnDisable() {
    finger.reset();
    StopGliding();
}

Vec2 ScrollView::WayBack() const {
    const SceneObject& content = *Content();
    const Rect view = LocalRectOf(*content.Parent());
    const Rect bounds = LocalRectOf(content).Transformed(
        ComposeMatrix(content.LocalPosition(), content.LocalRotation(), content.LocalScale()));

    const UiRect* rect = content.Get<UiRect>();
    const Vec2 pivot = rect ? rect->Pivot() : Vec2(0.5f);
    // Content smaller than the view rests where its pivot puts it. In a view from 0 to 100,
    // content of 60 with pivot 1 belongs at 40 to 100; at 30 to 90 the gaps are -10 and 10, so the
    // way back is 10. Larger content has no spare room, and a gap is positive only when its edge
    // has come inside the view.
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), Vec2(0));
    const Vec2 gapBefore = bounds.min - spare * pivot - view.min;
    const Vec2 gapAfter = view.max - bounds.max - spare * (1.0f - pivot);
    return (glm::max(gapAfter, Vec2(0)) - glm::max(gapBefore, Vec2(0))) * Axes();
}

void ScrollView::MoveContent(Vec2 by) const {
    by *= Axes();
    if (by != Vec2(0)) Content()->SetLocalPosition(Content()->LocalPosition() + Vec3(by, 0));
}

}  // namespace skidline
