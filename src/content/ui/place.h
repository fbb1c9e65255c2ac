#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace skidline::kit {

/// Where a widget lies in its parent, in layout units: the screen is at least 1920 x 1080, or 1080 x 1920.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 offset;
    Vec2 size;  ///< Beyond the span between the anchors.
    Vec2 pivot{0.5f};

    /// The same rectangle, growing and turning about another of its points than the middle.
    Place Pivot(Vec2 point) const {
        return {anchorMin, anchorMax, offset + (point - pivot) * size, size, point};
    }
};

/// A box whose point `anchor`, (0, 0) bottom left to (1, 1) top right, is `offset` from the parent's.
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset + (Vec2(0.5f) - anchor) * size, size};
}

// A box of w by h. From a named edge, x and y are gaps, measured inwards; from the middle, x runs right and
// y up.
// clang-format off
inline Place Center(float x, float y, float w, float h)      { return At({0.5f, 0.5f}, { x,  y}, {w, h}); }
inline Place Top(float x, float y, float w, float h)         { return At({0.5f, 1},    { x, -y}, {w, h}); }
inline Place Bottom(float x, float y, float w, float h)      { return At({0.5f, 0},    { x,  y}, {w, h}); }
inline Place Left(float x, float y, float w, float h)        { return At({0, 0.5f},    { x,  y}, {w, h}); }
inline Place Right(float x, float y, float w, float h)       { return At({1, 0.5f},    {-x,  y}, {w, h}); }
inline Place TopLeft(float x, float y, float w, float h)     { return At({0, 1},       { x, -y}, {w, h}); }
inline Place TopRight(float x, float y, float w, float h)    { return At({1, 1},       {-x, -y}, {w, h}); }
inline Place BottomLeft(float x, float y, float w, float h)  { return At({0, 0},       { x,  y}, {w, h}); }
inline Place BottomRight(float x, float y, float w, float h) { return At({1, 0},       {-x,  y}, {w, h}); }
// clang-format on

/// In the middle, or wherever a row, column or grid puts it.
inline Place Sized(float w, float h) {
    return Center(0, 0, w, h);
}

/// The whole parent, less these margins.
inline Place Stretch(float left, float right, float top, float bottom) {
    return {{0, 0}, {1, 1}, Vec2(left - right, bottom - top) / 2.0f, {-left - right, -top - bottom}};
}
inline Place Stretch(float margin = 0) {
    return Stretch(margin, margin, margin, margin);
}

/// As wide as the parent less a margin on each side, `y` from its top or its bottom.
inline Place TopStrip(float y, float h, float margin = 0) {
    return {{0, 1}, {1, 1}, {0, -y - h / 2}, {-2 * margin, h}};
}
inline Place BottomStrip(float y, float h, float margin = 0) {
    return {{0, 0}, {1, 0}, {0, y + h / 2}, {-2 * margin, h}};
}

/// An object, or anything that stands for one: a component, or what a function of the kit returned.
class Node {
public:
    Node(SceneObject& target) : object(&target) {}
    template <class T>
    requires requires(const T& part) { part.Object(); }
    Node(const T& part) : object(&part.Object()) {}

    SceneObject& operator*() const { return *object; }
    SceneObject* operator->() const { return object; }

private:
    SceneObject* object;
};

/// Gives the object a rectangle, as the root of a template needs, or moves the one that it has.
UiRect& SetPlace(Node object, const Place& place);

/// An empty rectangle that holds other widgets.
SceneObject& AddGroup(Node parent, std::string name, const Place& place = Stretch());

/// Whether the game is laid out for a tall screen.
bool IsPortrait();

/// Picks a place, a size or anything else by orientation.
template <class T>
T Oriented(T landscape, T portrait) {
    return IsPortrait() ? portrait : landscape;
}

/// Makes the object a canvas for the game's orientation. Higher orders lie in front.
Canvas& MakeCanvas(Node object, int sortingOrder = 0);
/// The same on a new object at the top of the scene.
SceneObject& AddCanvas(std::string name, int sortingOrder = 0);

}  // namespace skidline::kit
