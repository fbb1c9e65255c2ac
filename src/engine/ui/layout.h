#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace skidline {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places its object's active children every frame, but for those in a view that is off screen.
class LayoutGroup : public Component {
public:
    Padding padding;
    Vec2 alignment{0.5f};  ///< Where the children sit in spare room, (0, 0) bottom left to (1, 1) top right.
    bool fitsContent = false;  ///< Resizes its own rectangle around them, on the axes that do not stretch.

    /// Places them now, and returns the rectangle that they were placed in. `resized` tells whether that
    /// changed the size of that rectangle or of a child's.
    Rect Arrange(bool* resized = nullptr);

private:
    /// Sizes the children, if the layout does that, and brings their rectangles up to date; true when any
    /// changed.
    virtual bool Resize(const std::vector<UiRect*>& /*children*/, std::vector<Rect>& /*rects*/) const {
        return false;
    }
    /// The size of the block that children with these rectangles form.
    virtual Vec2 Measure(const std::vector<Rect>& rects, Vec2 room) const = 0;
    /// Each child's bottom left corner, from the block's, for children with these rectangles.
    virtual void FindCorners(const std::vector<Rect>& rects, Vec2 block,
                             std::vector<Vec2>& corners) const = 0;

    // Filled afresh by each arrangement; kept only for their room, as every frame arranges every layout.
    std::vector<UiRect*> children;
    std::vector<Rect> rects;
    std::vector<Vec2> corners;
};

/// Makes the layout on the parent leave this object alone: a backdrop, a badge.
class LayoutIgnore final : public Component {};

/// Left to right, each child at its own size.
class RowLayout : public LayoutGroup {
public:
    float spacing = 0;

private:
    Vec2 Measure(const std::vector<Rect>& rects, Vec2 room) const override;
    void FindCorners(const std::vector<Rect>& rects, Vec2 block, std::vector<Vec2>& corners) const override;
};

/// Top to bottom, each child at its own size.
class ColumnLayout : public LayoutGroup {
public:
    float spacing = 0;

private:
    Vec2 Measure(const std::vector<Rect>& rects, Vec2 room) const override;
    void FindCorners(const std::vector<Rect>& rects, Vec2 block, std::vector<Vec2>& corners) const override;
};

/// Rows of equal cells, from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  ///< 0: as many as fit.

private:
    bool Resize(const std::vector<UiRect*>& children, std::vector<Rect>& rects) const override;
    Vec2 Measure(const std::vector<Rect>& rects, Vec2 room) const override;
    void FindCorners(const std::vector<Rect>& rects, Vec2 block, std::vector<Vec2>& corners) const override;
};

/// Lays out every canvas now rather than before this frame's drawing.
void UpdateLayout();
/// The same for one tree, active or not, as when a recipe needs the sizes of what it has just built.
void UpdateLayout(SceneObject& root);

}  // namespace skidline
