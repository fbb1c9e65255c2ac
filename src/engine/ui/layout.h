#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places its object's active children every frame.
class LayoutGroup : public Component {
public:
    Padding padding;
    Vec2 alignment{0.5f};  ///< Where the children sit in spare room, (0, 0) bottom left to (1, 1) top right.
    bool fitsContent = false;  ///< Resizes its own rectangle around them.
};

/// Left to right, each child at its own size.
class RowLayout : public LayoutGroup {
public:
    float spacing = 0;
};

/// Top to bottom, each child at its own size.
class ColumnLayout : public LayoutGroup {
public:
    float spacing = 0;
};

/// Rows of equal cells, from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  ///< 0: as many as fit.
};

/// Lays out every canvas now rather than before this frame's drawing.
void UpdateLayout();

}  // namespace skidline
