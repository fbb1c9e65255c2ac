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
    if (wasLaidOut) return;
    UpdateLayout(Object());
    const SceneObject* parent = Object().Parent();
    LayoutGroup* layout = parent ? parent->Get<LayoutGroup>() : nullptr;
    if (layout && layout->IsEnabled()) layout->Arrange();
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
    // Following only moves objects, so the list need not be copied.
    ForEachFound<UiRect>([](UiRect& rect) {
        if (rect.IsStale()) rect.FollowAnchors();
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
