/*
 * Steers by how far the first touch has moved sideways from where it began, and returns to
 * straight ahead once no touch is left.
 */
#include "vehicle/prototypes/touch_input.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace skidline {

void TouchInput::OnFrame() {
    const std::vector<Touch>& touches = Input::Current().Touches();
    if (touches.empty()) {
        directionTouch = 0;
        return;
    }
    screenCenter = std::floor(Screen::Current().Size().x / 2);
    const Touch& touch = touches.front();
    if (touch.phase == Touch::Phase::Began) {
        touchPositionStart = touch.position;
    } else if (touch.phase != Touch::Phase::Stationary) {
        touchPositionEnd = touch.position;
        // On a screen 800 wide, moving 100 to the right gives 100 / 400 = 0.25.
        directionTouch = std::clamp((touchPositionEnd.x - touchPositionStart.x) / screenCenter, -1.0f, 1.0f);
    }
}

}  // namespace skidline
