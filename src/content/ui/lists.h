#pragma once

#include "content/ui/place.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

/// Groups that place their active children, centred. Give each child a `Sized` place.
namespace skidline::kit {

RowLayout& AddRow(Node parent, std::string name, const Place& place, float spacing = 20);
ColumnLayout& AddColumn(Node parent, std::string name, const Place& place, float spacing = 20);
/// With 0 columns, as many as fit.
GridLayout& AddGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, float spacing = 20,
                    int columns = 0);

struct ScrollList {
    ScrollView& view;
    LayoutGroup& layout;
    SceneObject& content;  ///< The parent of the items; it grows with them.
};

ScrollList AddScrollRow(Node parent, std::string name, const Place& place, float spacing = 20);
ScrollList AddScrollColumn(Node parent, std::string name, const Place& place, float spacing = 20);
/// Scrolls up and down.
ScrollList AddScrollGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, float spacing = 20,
                         int columns = 0);

}  // namespace skidline::kit
