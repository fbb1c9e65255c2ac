/*
 * Creates groups that carry a row, column or grid layout, plain or scrolling. A scrolling list is
 * three objects deep: the `ScrollView`, its viewport, and the "Content" made by the same functions
 * as the plain layouts. `AsScrollList` then lets the content grow with its items and gathers the
 * parts for the caller.
 */
#include "content/ui/lists.h"

namespace skidline::kit {

namespace {

/// Room for the badges and outlines that stick out of the items.
constexpr Padding kListPadding{16, 16, 16, 16};

// Content starts with no width at the left edge, at full height, and its fixed point lies on that
// edge, so it grows to the right. `kFromTop` does the same downwards.
constexpr Place kFromLeft{{0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f}};
constexpr Place kFromTop{{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}};

SceneObject& AddViewport(Node parent, std::string name, const Place& place, bool horizontal) {
    ScrollView& view = AddGroup(parent, std::move(name), place).Add<ScrollView>();
    view.horizontal = horizontal;
    // Exactly one axis scrolls, whatever the defaults are.
    view.vertical = !horizontal;
    return AddGroup(view, "Viewport");
}

ScrollList AsScrollList(LayoutGroup& layout) {
    layout.fitsContent = true;
    layout.padding = kListPadding;
    // The layout must already hang below a `ScrollView`, since the result of the search upwards is
    // dereferenced. That is why each caller makes the viewport first.
    return {*layout.Object().GetInParent<ScrollView>(), layout, layout.Object()};
}

}  // namespace

RowLayout& AddRow(Node parent, std::string name, const Place& place, float spacing) {
    RowLayout& row = AddGroup(parent, std::move(name), place).Add<RowLayout>();
    row.spacing = spacing;
    return row;
}

ColumnLayout& AddColumn(Node parent, std::string name, const Place& place, float spacing) {
    ColumnLayout& column = AddGroup(parent, std::move(name), place).Add<ColumnLayout>();
    column.spacing = spacing;
    return column;
}

GridLayout& AddGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, float spacing,
                    int columns) {
    GridLayout& grid = AddGroup(parent, std::move(name), place).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    grid.columns = columns;
    return grid;
}

ScrollList AddScrollRow(Node parent, std::string name, const Place& place, float spacing) {
    return AsScrollList(
        AddRow(AddViewport(parent, std::move(name), place, true), "Content", kFromLeft, spacing));
}

ScrollList AddScrollColumn(Node parent, std::string name, const Place& place, float spacing) {
    SceneObject& viewport = AddViewport(parent, std::move(name), place, false);
    return AsScrollList(AddColumn(viewport, "Content", kFromTop, spacing));
}

ScrollList AddScrollGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, float spacing,
                         int columns) {
    SceneObject& viewport = AddViewport(parent, std::move(name), place, false);
    return AsScrollList(AddGrid(viewport, "Content", kFromTop, cellSize, spacing, columns));
}

}  // namespace skidline::kit
