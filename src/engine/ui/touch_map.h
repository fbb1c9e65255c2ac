#pragma once

#include <vector>

#include "engine/ui/controls.h"

namespace skidline {

/// Whether the control may act: enabled, interactable, not scaled to nothing, and in no hidden or hiding view
/// and no locked group. Something in front may still cover it.
bool IsUsable(const TouchHandler& handler);

/// A snapshot of everything that catches touches, for asking what lies under a point.
class TouchMap {
public:
    TouchMap();

    /// The front-most object that catches a touch there, or null.
    SceneObject* ObjectAt(Vec2 pixel) const;
    /// The usable control that such a touch goes to, or null.
    TouchHandler* HandlerAt(Vec2 pixel) const;
    /// Whether a finger could land on it, in the middle or near a corner.
    bool Reaches(const TouchHandler& handler) const;
    /// The usable controls, front to back, covered or not.
    std::vector<TouchHandler*> Handlers() const;

private:
    struct Area {
        SceneObject* object;
        TouchHandler* handler;  ///< On the object, or the nearest above it.
        Rect clip;
    };

    void Collect(Area area);
    const Area* AreaAt(Vec2 pixel) const;

    std::vector<Area> areas;  ///< Front to back.
};

}  // namespace skidline
