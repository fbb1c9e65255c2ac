#pragma once

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace skidline {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the bottom left and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    /// The rectangle around this one after a transformation.
    Rect Transformed(const Mat4& matrix) const;
    bool operator==(const Rect&) const = default;
};

/// The root of an interface: a rectangle the size of the screen, scaled so that its layout units follow the
/// reference resolution. World positions below it are pixels from the bottom left; y points up. Canvases do
/// not nest.
class Canvas final : public Component {
public:
    Canvas();

    Vec2 referenceResolution{1920, 1080};  ///< Always fits whole; a screen of another shape adds room.
    int sortingOrder = 0;                  ///< Higher canvases are drawn later and touched first.

    /// Pixels for each layout unit.
    float ScaleFactor() const;
    /// The screen in layout units.
    Vec2 Size() const;
    /// Poses its object over the screen; true when that changed anything.
    bool FitScreen();

private:
    void OnCreate() override;
};

/// The enabled canvases in painting order.
std::vector<Canvas*> CanvasesBackToFront();

/// An interface object's rectangle, anchored to its parent's. The object's position is the pivot, so it can
/// be moved and tweened like any other; the anchors shift it when the parent's rectangle changes.
class UiRect final : public Component {
public:
    UiRect();

    /// Points of the parent's rectangle, (0, 0) bottom left to (1, 1) top right; apart, they stretch it.
    /// Keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// The point of the rectangle that is the object's position, as the anchors count. Default 0.5, 0.5.
    Vec2 Pivot() const { return pivot; }
    /// Its size beyond the span between the anchors. Default 100, 100.
    Vec2 SizeDelta() const { return sizeDelta; }
    // Neither moves the object at once: the frame's layout does, or the next call here that follows the
    // anchors, keeping the anchored position.
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    /// In its object's own space.
    Rect LocalRect() const;
    /// The same for a parent's rectangle of that size, for a caller that has worked it out already: finding
    /// it climbs to the canvas.
    Rect LocalRectWithin(Vec2 parentSize) const;
    /// The pixels around it.
    Rect ScreenRect() const;
    /// The middle, in screen pixels.
    Vec2 ScreenCenter() const;

    /// Catches up, with all below it, on changes to the fields above and to the parents' rectangles. The
    /// setters and each frame's layout do this by themselves.
    void FollowAnchors();

private:
    friend class LayoutGroup;
    friend void UpdateLayout();
    friend void UpdateLayout(SceneObject& root);

    /// Every rectangle that is stale and on an active object follows its anchors.
    static void FollowAllStale();

    void OnCreate() override;
    /// Also hears of a change of parent.
    void OnMoved() override;
    /// Puts it on the world's list of rectangles that may be stale, unless it is there already.
    void List();
    Vec2 AnchorPoint() const;
    /// Not being a canvas, within a parent of that size; a parent only counts when the anchors stretch.
    Rect Spanning(Vec2 parentSize) const;
    void Shift();
    // Written out here, as the layout asks it of every listed rectangle every frame.
    bool IsStale() const {
        return knownPivot != pivot || knownSizeDelta != sizeDelta || knownParent != Object().Parent();
    }

    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    bool wasLaidOut = false;
    bool listed = false;

    // As they were when the position last followed the anchors.
    Vec2 knownAnchorPoint, knownPivot, knownSizeDelta;
    Ref<SceneObject> knownParent;
};

/// An object's rectangle in its own space. One without a `UiRect` has its parent's size, around its position.
Rect LocalRectOf(const SceneObject& object);
Rect ScreenRectOf(const SceneObject& object);
/// A screen pixel in the object's own space.
Vec2 ToLocalPoint(const SceneObject& object, Vec2 pixel);
/// Scaled to nothing, by itself or by a parent.
bool IsCollapsed(const SceneObject& object);

}  // namespace skidline
