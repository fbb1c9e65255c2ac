#include "engine/ui/layout.h"

#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/view.h"

namespace skidline {
namespace {

constexpr int kX = 0, kY = 1;

void FindArrangedChildren(const SceneObject& parent, std::vector<UiRect*>& children) {
    children.clear();
    for (const auto& child : parent.Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed() || child->Get<LayoutIgnore>()) continue;
        if (UiRect* rect = child->Get<UiRect>()) children.push_back(rect);
    }
}

/// The children's rectangles; all have the same parent, whose rectangle has that size.
void FindRects(const std::vector<UiRect*>& children, Vec2 parentSize, std::vector<Rect>& rects) {
    rects.clear();
    for (const UiRect* child : children) rects.push_back(child->LocalRectWithin(parentSize));
}

Vec2 MeasureLine(const std::vector<Rect>& rects, int axis, float spacing) {
    Vec2 block;
    for (size_t i = 0; i < rects.size(); ++i) {
        const Vec2 size = rects[i].Size();
        block[axis] += size[axis] + (i == 0 ? 0 : spacing);
        block[1 - axis] = std::max(block[1 - axis], size[1 - axis]);
    }
    return block;
}

void FindLineCorners(const std::vector<Rect>& rects, int axis, float spacing, Vec2 block, Vec2 alignment,
                     std::vector<Vec2>& corners) {
    float used = 0;
    for (const Rect& rect : rects) {
        const Vec2 size = rect.Size();
        Vec2& corner = corners.emplace_back((block - size) * alignment);
        corner[axis] = axis == kX ? used : block.y - used - size.y;
        used += size[axis] + spacing;
    }
}

int CellsAcross(const GridLayout& grid, float width) {
    constexpr float kRounding = 0.01f;
    const float pitch = std::max(grid.cellSize.x + grid.spacing.x, 1.0f);
    return std::max(1, static_cast<int>((width + grid.spacing.x + kRounding) / pitch));
}

/// Whether objects lie within a view that is neither shown nor on its way out, so drawn nowhere and pressed
/// by no one; asked of much the same objects in the same order every frame. In a race nearly all of the
/// interface waits in views off screen, and climbing from each object to the top through every ancestor's
/// components would cost more than the rest of the pass. So the view that hid the object asked in the same
/// turn last time is asked first: if it is still off screen and still above the object, the object is off
/// screen, whatever lies between. Otherwise the climb decides, as it would have alone.
class OffScreenHints {
public:
    /// From the next call on, the objects are asked in turn from the first again.
    void Restart() { turn = 0; }

    bool IsOffScreen(const SceneObject& object) {
        if (turn == hints.size()) hints.emplace_back();
        Ref<View>& hint = hints[turn++];
        if (const View* view = hint; view && !view->IsOnScreen() && object.IsWithin(view->Object()))
            return true;
        for (const SceneObject* above = &object; above; above = above->Parent()) {
            if (View* view = above->Get<View>(); view && !view->IsOnScreen()) {
                hint = *view;
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Ref<View>> hints;
    size_t turn = 0;
};

void FitAndArrange(SceneObject& object) {
    for (const auto& child : object.Children()) FitAndArrange(*child);
    if (const auto* fitter = object.Get<LabelFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
    if (auto* layout = object.Get<LayoutGroup>(); layout && layout->IsEnabled()) layout->Arrange();
}

/// The enabled layouts that are not off screen, deepest first and otherwise in the order found. The pass runs
/// every frame and the layouts seldom change, so the sorted list is kept, and sorted again only when the
/// layouts found or their depths differ from the last frame's. The lists are kept for their room too.
class LayoutOrder {
public:
    const std::vector<LayoutGroup*>& DeepestFirst() {
        found.clear();
        offScreen.Restart();
        ForEachFound<LayoutGroup>([this](LayoutGroup& layout) {
            if (!layout.IsEnabled() || offScreen.IsOffScreen(layout.Object())) return;
            int depth = 0;
            for (const SceneObject* above = &layout.Object(); above; above = above->Parent()) ++depth;
            found.emplace_back(-depth, &layout);
        });
        if (found == sortedFrom) return sorted;

        sortedFrom = found;
        std::ranges::stable_sort(found, {}, &std::pair<int, LayoutGroup*>::first);
        sorted.clear();
        for (const auto& entry : found) sorted.push_back(entry.second);
        return sorted;
    }

    std::vector<Rect> arrangedIn;     ///< Each layout's rectangle as the pass arranged it.
    OffScreenHints fittersOffScreen;  ///< The same for the label fitters, which are fitted before.

private:
    OffScreenHints offScreen;
    std::vector<std::pair<int, LayoutGroup*>> found, sortedFrom;
    std::vector<LayoutGroup*> sorted;
};

}  // namespace

Rect LayoutGroup::Arrange(bool* resized) {
    FindArrangedChildren(Object(), children);
    const Vec2 before(padding.left, padding.bottom);
    const Vec2 margins = before + Vec2(padding.right, padding.top);
    Rect area = LocalRectOf(Object());
    // Worked out here once: each child would otherwise climb to the canvas for this rectangle.
    FindRects(children, area.Size(), rects);
    bool changed = Resize(children, rects);
    const Vec2 block = Measure(rects, area.Size() - margins);

    if (UiRect* own = fitsContent ? Object().Get<UiRect>() : nullptr) {
        const glm::bvec2 isFree = glm::equal(own->AnchorMin(), own->AnchorMax());
        const Vec2 delta = glm::mix(own->sizeDelta, block + margins, isFree);
        // Set in place rather than through the setter, which would list it: it follows at once.
        if (std::exchange(own->sizeDelta, delta) != delta) {
            changed = true;
            own->FollowAnchors();
            area = LocalRectOf(Object());
            FindRects(children, area.Size(), rects);
        }
    }

    const Vec2 origin = area.min + before + (area.Size() - margins - block) * alignment;
    corners.clear();
    FindCorners(rects, block, corners);
    for (size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = children[i]->Object();
        const Vec3 position(origin + corners[i] - rects[i].min, child.LocalPosition().z);
        if (position != child.LocalPosition()) child.SetLocalPosition(position);
    }
    if (resized) *resized = changed;
    return area;
}

Vec2 RowLayout::Measure(const std::vector<Rect>& rects, Vec2 /*room*/) const {
    return MeasureLine(rects, kX, spacing);
}

void RowLayout::FindCorners(const std::vector<Rect>& rects, Vec2 block, std::vector<Vec2>& corners) const {
    FindLineCorners(rects, kX, spacing, block, alignment, corners);
}

Vec2 ColumnLayout::Measure(const std::vector<Rect>& rects, Vec2 /*room*/) const {
    return MeasureLine(rects, kY, spacing);
}

void ColumnLayout::FindCorners(const std::vector<Rect>& rects, Vec2 block, std::vector<Vec2>& corners) const {
    FindLineCorners(rects, kY, spacing, block, alignment, corners);
}

bool GridLayout::Resize(const std::vector<UiRect*>& children, std::vector<Rect>& rects) const {
    bool changed = false;
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetSize(cellSize);
        const Rect rect = children[i]->LocalRect();
        if (std::exchange(rects[i], rect) != rect) changed = true;
    }
    return changed;
}

Vec2 GridLayout::Measure(const std::vector<Rect>& rects, Vec2 room) const {
    if (rects.empty()) return Vec2(0);
    const int count = static_cast<int>(rects.size());
    const int across = std::min(count, columns > 0 ? columns : CellsAcross(*this, room.x));
    return Vec2(across, (count + across - 1) / across) * (cellSize + spacing) - spacing;
}

void GridLayout::FindCorners(const std::vector<Rect>& rects, Vec2 block, std::vector<Vec2>& corners) const {
    const int across = CellsAcross(*this, block.x);
    for (int i = 0; i < std::ssize(rects); ++i) {
        const Vec2 offset = Vec2(i % across, i / across) * (cellSize + spacing);
        corners.emplace_back(offset.x, block.y - offset.y - cellSize.y);
    }
}

void UpdateLayout() {
    ForEachFound<Canvas>([](Canvas& canvas) { canvas.FitScreen(); });
    UiRect::FollowAllStale();
    // What lies in a view off screen is fitted and arranged in the frame that it comes on, before it is drawn
    // or can be pressed: a layout is worked out afresh from the sizes of the moment each time.
    LayoutOrder& order = World::Current().Local<LayoutOrder>();
    OffScreenHints& fittersOffScreen = order.fittersOffScreen;
    fittersOffScreen.Restart();
    ForEachFound<LabelFitter>([&fittersOffScreen](const LabelFitter& fitter) {
        if (fitter.IsEnabled() && !fittersOffScreen.IsOffScreen(fitter.Object())) fitter.Fit();
    });

    const std::vector<LayoutGroup*>& layouts = order.DeepestFirst();
    std::vector<Rect>& arrangedIn = order.arrangedIn;
    arrangedIn.clear();
    bool resizedAny = false;
    for (LayoutGroup* layout : layouts) {
        bool resized = false;
        arrangedIn.push_back(layout->Arrange(&resized));
        resizedAny = resizedAny || resized;
    }
    // An outer layout may have resized an inner one. Only sizes shape the rectangles, and arranging changes
    // nothing else that does, so most frames have nothing to look at again.
    if (!resizedAny) return;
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
