#include "engine/ui/ui_rect.h"

#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_router.h"

namespace skidline {
namespace {

/// Hooks the interface into the frame once a world has a canvas.
struct InterfaceSystems {
    InterfaceSystems() {
        World::Current().OnPhase(Phase::Pointers, [this] { router.Route(); });
        World::Current().OnPhase(Phase::Layout, [] { UpdateLayout(); });
    }

    TouchRouter router;
};

/// Every rectangle that is stale, and some that are no longer: the frame's layout looks only at these, not
/// at every rectangle. A rectangle goes stale when it is made, when its pivot or size is set, and when its
/// object changes parent, and each of those lists it. Following its anchors, which alone makes it fresh
/// again, only moves objects, so the list is trimmed once the layout has followed.
struct MaybeStale {
    std::vector<Ref<UiRect>> rects;
};

Rect Centered(Vec2 size) {
    return {-size / 2.0f, size / 2.0f};
}

Rect ParentRectOf(const SceneObject& object) {
    return object.Parent() ? LocalRectOf(*object.Parent()) : Rect{};
}

void FollowAnchorsBelow(const SceneObject& object) {
    for (const auto& child : object.Children()) {
        if (UiRect* rect = child->Get<UiRect>()) {
            rect->FollowAnchors();
        } else {
            FollowAnchorsBelow(*child);
        }
    }
}

}  // namespace

Rect Rect::Transformed(const Mat4& matrix) const {
    const Vec2 middle(matrix * Vec4(Center(), 0, 1));
    const Vec2 reach = (glm::abs(Vec2(matrix[0]) * Size().x) + glm::abs(Vec2(matrix[1]) * Size().y)) / 2.0f;
    return {middle - reach, middle + reach};
}

Canvas::Canvas() {
    World::Current().Local<InterfaceSystems>();
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = glm::max(Screen::Current().Size(), Vec2(1)) / referenceResolution;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return Screen::Current().Size() / ScaleFactor();
}

bool Canvas::FitScreen() {
    const Vec3 middle(Screen::Current().Size() / 2.0f, 0);
    const Vec3 scale(ScaleFactor());
    if (Object().LocalPosition() == middle && Object().LocalScale() == scale) return false;
    Object().SetLocalPosition(middle);
    Object().SetLocalScale(scale);
    FollowAnchorsBelow(Object());
    return true;
}

void Canvas::OnCreate() {
    UpdateLayout(Object());
}

std::vector<Canvas*> CanvasesBackToFront() {
    std::vector<Canvas*> canvases = FindAll<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsEnabled(); });
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

UiRect::UiRect() {
    List();  // Nothing is known yet of where it stands.
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowAnchors();
}

Vec2 UiRect::AnchoredPosition() const {
    const bool wasMoved = knownParent && knownParent != Object().Parent();
    return Vec2(Object().LocalPosition()) - (wasMoved ? AnchorPoint() : knownAnchorPoint);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    if (IsStale()) FollowAnchors();
    Object().SetLocalPosition({knownAnchorPoint + position, Object().LocalPosition().z});
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    List();
}

void UiRect::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    List();
}

void UiRect::SetSize(Vec2 size) {
    sizeDelta = size - ParentRectOf(Object()).Size() * (anchorMax - anchorMin);
    if (IsStale()) FollowAnchors();
}

Rect UiRect::LocalRect() const {
    if (const Canvas* canvas = Object().Get<Canvas>()) return Centered(canvas->Size());
    return Spanning(anchorMin != anchorMax ? ParentRectOf(Object()).Size() : Vec2(0));
}

Rect UiRect::LocalRectWithin(Vec2 parentSize) const {
    if (const Canvas* canvas = Object().Get<Canvas>()) return Centered(canvas->Size());
    return Spanning(parentSize);
}

Rect UiRect::ScreenRect() const {
    return LocalRect().Transformed(Object().LocalToWorld());
}

Vec2 UiRect::ScreenCenter() const {
    return ScreenRect().Center();
}

void UiRect::FollowAnchors() {
    Shift();
    knownPivot = pivot;
    knownSizeDelta = sizeDelta;
    FollowAnchorsBelow(Object());
}

void UiRect::OnCreate() {
    // Until now a change of parent went unheard; from now on `OnMoved` tells of it.
    Object().ReportMoves();
    List();
    if (wasLaidOut) return;
    UpdateLayout(Object());
    const SceneObject* parent = Object().Parent();
    LayoutGroup* layout = parent ? parent->Get<LayoutGroup>() : nullptr;
    if (layout && layout->IsEnabled()) layout->Arrange();
}

void UiRect::OnMoved() {
    if (knownParent != Object().Parent()) List();
}

void UiRect::List() {
    if (!std::exchange(listed, true)) World::Current().Local<MaybeStale>().rects.emplace_back(this);
}

Vec2 UiRect::AnchorPoint() const {
    return ParentRectOf(Object()).At(glm::mix(anchorMin, anchorMax, pivot));
}

void UiRect::Shift() {
    SceneObject& self = Object();
    Canvas* canvas = self.GetInParent<Canvas>();
    if (canvas) canvas->FitScreen();
    if (canvas && &canvas->Object() == &self) return;

    // A change of parent has already placed the object, and the anchors only take it from there.
    const Vec2 anchored = AnchoredPosition();
    const Vec2 point = AnchorPoint();
    if (point != knownAnchorPoint) self.SetLocalPosition({point + anchored, self.LocalPosition().z});
    knownAnchorPoint = point;
    knownParent = self.Parent();
}

Rect UiRect::Spanning(Vec2 parentSize) const {
    Vec2 size = sizeDelta;
    if (anchorMin != anchorMax) size += parentSize * (anchorMax - anchorMin);
    size = glm::max(size, Vec2(0));
    return {-size * pivot, size * (1.0f - pivot)};
}

void UiRect::FollowAllStale() {
    std::vector<Ref<UiRect>>& rects = World::Current().Local<MaybeStale>().rects;
    for (size_t i = 0; i < rects.size(); ++i) {  // Not by iterator, in case a move lists one after all.
        UiRect* rect = rects[i];
        if (detail::IsFindable(rect) && rect->IsStale()) rect->FollowAnchors();
    }
    // One that is still stale waits on an inactive object; a canvas's own rectangle may stay stale for good.
    std::erase_if(rects, [](const Ref<UiRect>& each) {
        UiRect* rect = each;
        if (rect && rect->IsStale()) return false;
        if (rect) rect->listed = false;
        return true;
    });
}

Rect LocalRectOf(const SceneObject& object) {
    if (const UiRect* rect = object.Get<UiRect>()) return rect->LocalRect();
    if (const Canvas* canvas = object.Get<Canvas>()) return Centered(canvas->Size());
    return Centered(ParentRectOf(object).Size());
}

Rect ScreenRectOf(const SceneObject& object) {
    return LocalRectOf(object).Transformed(object.LocalToWorld());
}

Vec2 ToLocalPoint(const SceneObject& object, Vec2 pixel) {
    if (IsCollapsed(object)) return Vec2(0);
    const Mat4& matrix = object.LocalToWorld();
    return glm::inverse(glm::mat2(matrix)) * (pixel - Vec2(matrix[3]));
}

bool IsCollapsed(const SceneObject& object) {
    return std::abs(glm::determinant(glm::mat2(object.LocalToWorld()))) < 1e-8f;
}

}  // namespace skidline
