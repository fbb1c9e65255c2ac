#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"

namespace skidline {

/// Receives the touches that land in its object's `UiRect`, unless something in front takes them.
class TouchHandler : public Component {
public:
    bool interactable = true;

    virtual void OnTouchDown(const Touch&) {}
    virtual void OnTouchDrag(const Touch&) {}
    /// Always follows a down. `isClick`: the finger was lifted over it and nothing took the touch away.
    virtual void OnTouchUp(const Touch&, bool /*isClick*/) {}

    /// False lets touches through to what is behind.
    virtual bool CatchesTouches() const { return true; }
    /// False lets a scroll view around it take the touch away once the finger moves.
    virtual bool KeepsDrags() const { return false; }
};

/// Held from the first finger or key down to the last one up, or until it goes away.
class Button : public TouchHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    std::string clickSound = "click";  ///< Empty for none.
    std::vector<Key> keys;             ///< Each presses it as a finger would, so not while hidden or covered.

    // How it and everything below it is painted; poses and colours themselves stay untouched.
    float pressedScale = 0.93f;
    Color pressedTint{0.88f, 0.88f, 0.88f};
    Color disabledTint{0.62f, 0.62f, 0.66f};  ///< While not interactable.

    bool IsHeld() const { return holders > 0; }
    /// 0 at rest, 1 when held; it springs back on real time.
    float PressDepth() const;

    void OnTouchDown(const Touch& touch) override;
    void OnTouchUp(const Touch& touch, bool isClick) override;

private:
    void OnDisable() override;
    void Release();

    int holders = 0;
    double releaseTime = -1e9;
};

/// Flips when tapped.
class Toggle : public TouchHandler {
public:
    Event<bool> onValueChanged;
    Ref<SceneObject> onObject;   ///< Active while it is on; optional.
    Ref<SceneObject> offObject;  ///< Active while it is off; optional.
    std::string clickSound = "click";

    /// Raises `onValueChanged` when that changes it.
    void SetOn(bool value);

    void OnTouchUp(const Touch& touch, bool isClick) override;

private:
    void OnEnable() override { ShowState(); }
    void ShowState() const;

    bool isOn = false;
};

/// A horizontal slider; not interactable, it serves as a progress bar with a handle.
class Slider : public TouchHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;
    Ref<Image> fill;     ///< Filled from the left up to the value; optional.
    Ref<UiRect> handle;  ///< Anchored along its parent's width, which is then the range of a drag; optional.

    float Value() const { return value; }
    /// Clamps it into the range, and raises `onValueChanged` when that changes the value.
    void SetValue(float newValue);

    void OnTouchDown(const Touch& touch) override { OnTouchDrag(touch); }
    void OnTouchDrag(const Touch& touch) override;
    bool CatchesTouches() const override { return interactable; }
    bool KeepsDrags() const override { return true; }

private:
    void OnEnable() override { ShowValue(); }
    void OnLateFrame() override { ShowValue(); }
    void ShowValue() const;

    float value = 0;
};

/// One line of text, edited from a tap on. The first thing typed replaces what it held.
class TextField : public TouchHandler {
public:
    std::string text;
    Event<const std::string&> onEndEdit;  ///< On Return, Escape or a touch elsewhere.
    Ref<Label> label;                     ///< Shows the text, and a caret while it is edited.

    bool IsEditing() const { return editing; }
    void EndEdit();

    void OnTouchUp(const Touch& touch, bool isClick) override;

private:
    void OnFrame() override;
    void OnDisable() override { editing = false; }
    void TakeKeys();

    bool editing = false;
    bool untouched = false;
};

/// Drags its content, the first child of its first child, and clips it. While disabled it only clips.
/// Content smaller than the view rests at the side of its pivot.
class ScrollView final : public TouchHandler {
public:
    bool horizontal = false;
    bool vertical = true;

    SceneObject* Content() const;
    /// Jumps so that the object is as near the middle as the content's edges allow.
    void ScrollTo(const SceneObject& target);
    /// Sends it gliding by that many notches of the mouse wheel.
    void Spin(float notches);
    void StopGliding() { velocity = Vec2(0); }

    void OnTouchDown(const Touch& touch) override;
    void OnTouchDrag(const Touch& touch) override;
    void OnTouchUp(const Touch& touch, bool isClick) override;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The move that would bring the content back within its edges.
    Vec2 WayBack() const;
    void MoveContent(Vec2 by) const;

    std::optional<int> finger;
    Vec2 dragged;   ///< In this frame.
    Vec2 velocity;  ///< Layout units a second.
};

/// The on-screen stick, centred in its rectangle. The arrows and WASD push it too.
class Joystick : public TouchHandler {
public:
    Ref<SceneObject> knob;  ///< Moved to show the push; optional.
    float radius = 100;     ///< Layout units from the middle to a full push.
    /// Ignores up and down, so that a thumb high above the stick pushes it no less far.
    bool sidewaysOnly = false;

    /// -1 to 1.
    float Horizontal() const { return Push().x; }
    float Vertical() const { return Push().y; }

    void OnTouchDown(const Touch& touch) override { OnTouchDrag(touch); }
    void OnTouchDrag(const Touch& touch) override;
    void OnTouchUp(const Touch& touch, bool isClick) override;
    bool KeepsDrags() const override { return true; }

private:
    void OnFrame() override;
    void OnDisable() override { fingerPush.reset(); }
    Vec2 Push() const;

    std::optional<Vec2> fingerPush;
};

}  // namespace skidline
