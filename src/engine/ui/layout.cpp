#include "engine/ui/layout.h"

#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"

namespace skidline {
namespace {

constexpr int kX = 0, kY = 1;

std::vector<UiRect*> ArrangedChildren(const SceneObject& parent) {
    // Every frame arranges every layout, so growing the lists step by step adds up.
    std::vector<UiRect*> rects;
    rects.reserve(parent.Children().size());
    for (const auto& child : parent.Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed() || child->Get<LayoutIgnore>()) continue;
        if (UiRect* rect = child->Get<UiRect>()) rects.push_back(rect);
    }
    return rects;
}

Vec2 MeasureLine(const std::vector<UiRect*>& children, int axis, float spacing) {
    Vec2 block;
    for (const UiRect* child : children) {
        const Vec2 size = child->Size();
        block[axis] += size[axis] + (child == children.front() ? 0 : spacing);
        block[1 - axis] = std::max(block[1 - axis], size[1 - axis]);
    }
    return block;
}

std::vector<Vec2> LineCorners(const std::vector<UiRect*>& children, int axis, float spacing, Vec2 block,
                              Vec2 alignment) {
    std::vector<Vec2> corners;
    corners.reserve(children.size());
    float used = 0;
    for (const UiRect* child : children) {
        const Vec2 size = child->Size();
        Vec2& corner = corners.emplace_back((block - size) * alignment);
        corner[axis] = axis == kX ? used : block.y - used - size.y;
        used += size[axis] + spacing;
    }
    return corners;
}

int CellsAcross(const GridLayout& grid, float width) {
    constexpr float kRounding = 0.01f;
    const float pitch = std::max(grid.cellSize.x + grid.spacing.x, 1.0f);
    return std::max(1, static_cast<int>((width + grid.spacing.x + kRounding) / pitch));
}

void FitAndArrange(SceneObject& object) {
    for (const auto& child : object.Children()) FitAndArrange(*child);
    if (const auto* fitter = object.Get<LabelFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
    if (auto* layout = object.Get<LayoutGroup>(); layout && layout->IsEnabled()) layout->Arrange();
}

std::vector<LayoutGroup*> LayoutsDeepestFirst() {
    std::vector<std::pair<int, LayoutGroup*>> byDepth;
    for (LayoutGroup* layout : FindAll<LayoutGroup>()) {
        if (!layout->IsEnabled()) continue;
        int depth = 0;
        for (const SceneObject* above = &layout->Object(); above; above = above->Parent()) ++depth;
        byDepth.emplace_back(-depth, layout);
    }
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, LayoutGroup*>::first);
    std::vector<LayoutGroup*> layouts;
    layouts.reserve(byDepth.size());
    for (const auto& entry : byDepth) layouts.push_back(entry.second);
    return layouts;
}

}  // namespace

Rect LayoutGroup::Arrange() {
    const std::vector<UiRect*> children = ArrangedChildren(Object());
    const Vec2 before(padding.left, padding.bottom);
    const Vec2 margins = before + Vec2(padding.right, padding.top);
    Rect area = LocalRectOf(Object());
    const Vec2 block = Measure(children, area.Size() - margins);

    if (UiRect* own = fitsContent ? Object().Get<UiRect>() : nullptr) {
        const glm::bvec2 isFree = glm::equal(own->AnchorMin(), own->AnchorMax());
        const Vec2 delta = glm::mix(own->sizeDelta, block + margins, isFree);
        if (std::exchange(own->sizeDelta, delta) != delta) {
            own->FollowAnchors();
            area = LocalRectOf(Object());
        }
    }

    const Vec2 origin = area.min + before + (area.Size() - margins - block) * alignment;
    const std::vector<Vec2> corners = Corners(children, block);
    for (size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = children[i]->Object();
        const Vec3 position(origin + corners[i] - children[i]->LocalRect().min, child.LocalPosition().z);
        if (position != child.LocalPosition()) child.SetLocalPosition(position);
    }
    return area;
}

Vec2 RowLayout::Measure(const std::vector<UiRect*>& children, Vec2 /*room*/) const {
    return MeasureLine(children, kX, spacing);
}

std::vector<Vec2> RowLayout::Corners(const std::vector<UiRect*>& children, Vec2 block) const {
    return LineCorners(children, kX, spacing, block, alignment);
}

Vec2 ColumnLayout::Measure(const std::vector<UiRect*>& children, Vec2 /*room*/) const {
    return MeasureLine(children, kY, spacing);
}

std::vector<Vec2> ColumnLayout::Corners(const std::vector<UiRect*>& children, Vec2 block) const {
    return LineCorners(children, kY, spacing, block, alignment);
}

Vec2 GridLayout::Measure(const std::vector<UiRect*>& children, Vec2 room) const {
    if (children.empty()) return Vec2(0);
    for (UiRect* child : children) child->SetSize(cellSize);
    const int count = static_cast<int>(children.size());
    const int across = std::min(count, columns > 0 ? columns : CellsAcross(*this, room.x));
    return Vec2(across, (count + across - 1) / across) * (cellSize + spacing) - spacing;
}

std::vector<Vec2> GridLayout::Corners(const std::vector<UiRect*>& children, Vec2 block) const {
    const int across = CellsAcross(*this, block.x);
    std::vector<Vec2> corners;
    corners.reserve(children.size());
    for (int i = 0; i < std::ssize(children); ++i) {
        const Vec2 offset = Vec2(i % across, i / across) * (cellSize + spacing);
        corners.emplace_back(offset.x, block.y - offset.y - cellSize.y);
    }
    return corners;
}

void UpdateLayout() {
    for (Canvas* canvas : FindAll<Canvas>()) canvas->FitScreen();
    for (UiRect* rect : FindAll<UiRect>()) {
        if (rect->IsStale()) rect->FollowAnchors();
    }
    for (const LabelFitter* fitter : FindAll<LabelFitter>()) {
        if (fitter->IsEnabled()) fitter->Fit();
    }

    const std::vector<LayoutGroup*> layouts = LayoutsDeepestFirst();
    std::vector<Rect> arrangedIn;
    arrangedIn.reserve(layouts.size());
    for (LayoutGroup* layout : layouts) arrangedIn.push_back(layout->Arrange());
    // An outer layout may have resized an inner one.
    for (size_t i = layouts.size(); i-- > 0;) {
        if (LocalRectOf(layouts[i]->Object()) != arrangedIn[i]) layouts[i]->Arrange();
    }
}

void UpdateLayout(SceneObject& root) {
    if (Canvas* canvas = root.GetInParent<Canvas>()) canvas->FitScreen();
    for (UiRect* rect : root.GetAllInChildren<UiRect>(Include::Inactive)) {
        if (rect->IsStale() || &rect->Object() == &root) rect->FollowAnchors();
        rect->wasLaidOut = rect->Object().IsActiveInHierarchy();
    }
    FitAndArrange(root);
}

}  // namespace skidline
