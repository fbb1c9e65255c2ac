#pragma once

#include <deque>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

/// A glowing ribbon along the path that its object has just taken.
class TrailRenderer : public Component {
public:
    bool emitting = true;
    float seconds = 0.3f;  ///< How long each piece lasts.
    float width = 0.2f;    ///< At the head; it tapers to nothing.
    Color color;

    struct Point {
        Vec3 position;
        double time;
        bool joined;  ///< To the point before it; not so after a pause in the emission or a teleport.
    };
    /// Oldest first.
    const std::deque<Point>& Points() const { return points; }

private:
    void OnLateFrame() override;
    void OnDisable() override;

    std::deque<Point> points;
    bool wasEmitting = false;
};

}  // namespace skidline
