#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

/// Turns a sideways swipe into a steering value.
class TouchInput : public Component {
public:
    float directionTouch = 0;  ///< -1 to 1; a swipe of half the screen's width is full lock.

private:
    void OnFrame() override;

    Vec2 touchPositionStart, touchPositionEnd;
    float screenCenter = 0;
};

}  // namespace skidline
