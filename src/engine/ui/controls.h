#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"

namespace skidline {

/// Receives the touches that land in its object's `UiRect`, unless something in front takes them.
class TouchHandler : public Component {
public:
    bool interactable = true;

    virtual void OnTouchDown(const Touch&) {}
    virtual void OnTouchDrag(const Touch&) {}
    /// Always follows a down. `isClick` says that the finger was lifted over it and nothing took the touch
    /// away.
    virtual void OnTouchUp(const Touch&, bool /*isClick*/) {}
};

class Button : public TouchHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    std::string clickSound = "click";  ///< Empty for none.
    std::vector<Key> keys;             ///< Each presses it as a finger would, so not while hidden or covered.
};

class Toggle : public TouchHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const;
    void SetOn(bool value);
};

/// A horizontal slider; not interactable, it serves as a progress bar with a handle.
class Slider : public TouchHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;

    float Value() const;
    /// Clamps it into the range, and raises `onValueChanged` when that changes the value.
    void SetValue(float value);
};

class TextField : public TouchHandler {
public:
    std::string text;
    Event<const std::string&> onEndEdit;  ///< On Return, or a touch elsewhere.
};

/// Drags its content, the first child of its first child, and clips it. While disabled it leaves it alone.
class ScrollView : public TouchHandler {
public:
    bool horizontal = false;
    bool vertical = true;
};

/// The on-screen stick. The arrows and WASD push it too.
class Joystick : public TouchHandler {
public:
    /// -1 to 1.
    float Horizontal() const;

    void OnTouchDrag(const Touch& touch) override;
    void OnTouchUp(const Touch& touch, bool isClick) override;
};

}  // namespace skidline
