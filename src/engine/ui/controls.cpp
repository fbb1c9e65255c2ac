/*
 * Turns touches and keys into the state of buttons, toggles, sliders, text fields and on-screen
 * sticks. Touch handlers change the state and raise events, while the frame callbacks bring
 * labels, fills, handles and knobs in line with it. State is changed before its event is raised,
 * so a listener reads the new one.
 */
#include "engine/ui/controls.h"

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/ui/text/utf8.h"

namespace skidline {
namespace {

void PlayClick(const std::string& sound) {
    if (!sound.empty()) PlayInterfaceSound(sound);
}

}  // namespace

float Button::PressDepth() const {
    constexpr float kSpringSeconds = 0.2f;
    if (IsHeld()) return 1;
    const auto since = static_cast<float>(Time::RealNow() - releaseTime);
    // `OutBack` overshoots 1, so the depth dips below 0 before it settles.
    return since >= kSpringSeconds ? 0 : 1 - Eased(Ease::OutBack, since / kSpringSeconds);
}

void Button::OnTouchDown(const Touch& /*touch*/) {
    if (++holders == 1) onPress.Raise();
}

void Button::OnTouchUp(const Touch& /*touch*/, bool isClick) {
    // No holders are left if disabling already released it, and then a late lift is no click. With
    // two fingers down, only the last lift can click.
    if (holders == 0 || --holders > 0) return;
    Release();
    if (!isClick) return;
    PlayClick(clickSound);
    onClick.Raise();
}

void Button::OnDisable() {
    if (std::exchange(holders, 0) > 0) Release();
}

void Button::Release() {
    releaseTime = Time::RealNow();
    onRelease.Raise();
}

void Toggle::SetOn(bool value) {
    const bool changed = std::exchange(isOn, value) != value;
    // Shown even without a change, and before the event, so listeners find the objects already
    // switched.
    ShowState();
    if (changed) onValueChanged.Raise(value);
}

void Toggle::OnTouchUp(const Touch& /*touch*/, bool isClick) {
    if (!isClick) return;
    PlayClick(clickSound);
    SetOn(!isOn);
}

void Toggle::ShowState() const {
    if (onObject) onObject->SetActive(isOn);
    if (offObject) offObject->SetActive(!isOn);
}

void Slider::SetValue(float newValue) {
    // NaN leaves the value alone; the clamp below would turn it into `minValue`.
    if (std::isnan(newValue)) return;
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::OnTouchDrag(const Touch& touch) {
    // The handle's anchors are shares of its parent's width, so the touch is measured there too.
    const SceneObject& track = handle ? *handle->Object().Parent() : Object();
    const Rect range = LocalRectOf(track);
    const float share = InverseLerp(range.min.x, range.max.x, ToLocalPoint(track, touch.position).x);
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::ShowValue() const {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->fill = Image::Fill::FromLeft;
        fill->fillAmount = share;
    }
    if (handle && handle->AnchorMin().x != share) {
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    }
}

void TextField::EndEdit() {
    // Cleared first, so a listener that calls this again raises nothing.
    if (std::exchange(editing, false)) onEndEdit.Raise(std::string(text));  // A listener may rewrite `text`.
}

void TextField::OnTouchUp(const Touch& /*touch*/, bool isClick) {
    if (!isClick) return;
    // The tap that starts editing arms the replacing of the old text; a second tap disarms it, and
    // typing then appends.
    untouched = !editing;
    editing = true;
}

void TextField::OnFrame() {
    if (editing) TakeKeys();
    if (!label) return;
    label->text = text;
    // The caret blinks by going clear, so that the text does not shift.
    const bool caretShows = std::fmod(Time::RealNow(), 1.0) < 0.6;
    if (editing) label->text += caretShows ? "|" : "<color=#00000000>|</color>";
}

void TextField::TakeKeys() {
    const Input& input = Input::Current();
    if (input.WentDown(Key::Backspace)) {
        // Backspace edits the old text, so what is typed next must not replace it.
        untouched = false;
        DropLastCharacter(text);
    }
    if (!input.TypedText().empty()) {
        if (std::exchange(untouched, false)) text.clear();
        text += input.TypedText();
    }
    // Comes last, so characters typed in the same frame reach the listener.
    if (input.WentDown(Key::Return) || input.WentDown(Key::Escape)) EndEdit();
}

void Joystick::OnTouchDrag(const Touch& touch) {
    Vec2 push = (ToLocalPoint(Object(), touch.position) - LocalRectOf(Object()).Center()) / radius;
    if (sidewaysOnly) push.y = 0;
    // Shortens only pushes beyond the rim: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays.
    fingerPush = push / std::max(glm::length(push), 1.0f);
}

void Joystick::OnTouchUp(const Touch& /*touch*/, bool /*isClick*/) {
    fingerPush.reset();
}

void Joystick::OnFrame() {
    if (!knob) return;
    const Vec2 push = Push();
    // Keys can give (1, 1), which is cut to length 1 here to keep the knob within the radius.
    const Vec2 offset = push / std::max(glm::length(push), 1.0f) * radius;
    knob->SetPosition(Object().ToWorldPoint({LocalRectOf(Object()).Center() + offset, 0}));
}

Vec2 Joystick::Push() const {
    // A finger on the stick overrides the keys.
    if (fingerPush) return *fingerPush;
    if (!IsActiveAndEnabled() || !interactable) return Vec2(0);
    // Each axis counts in full, so that a player who also holds "up" steers no less.
    return {Input::Current().RawAxis(Axis::Horizontal),
            sidewaysOnly ? 0 : Input::Current().RawAxis(Axis::Vertical)};
}

}  // namespace skidline
