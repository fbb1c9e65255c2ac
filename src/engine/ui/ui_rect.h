#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

/// The root of an interface: a rectangle the size of the screen, scaled so that its layout units follow the
/// reference resolution. World positions below it are pixels from the bottom left; y points up.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};  ///< Always fits whole; a screen of another shape adds room.
    int sortingOrder = 0;                  ///< Higher canvases are drawn later and touched first.

    /// Pixels for each layout unit.
    float ScaleFactor() const;
};

/// An interface object's rectangle, anchored to its parent's. The object's position is the pivot.
class UiRect : public Component {
public:
    /// Points of the parent's rectangle, (0, 0) bottom left to (1, 1) top right; apart, they stretch it.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};  ///< Its size beyond the span between the anchors.

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The middle, in screen pixels.
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 pixel) const;
};

}  // namespace skidline
