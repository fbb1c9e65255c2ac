/*
 * Turns queued host events into a picture of touches, keys, text and wheel that holds still for a
 * frame. In the input phase `BeginFrame` first ages the previous frame's state, then applies the
 * queue in order. The first event that an `Apply` refuses stops this, and it stays queued with
 * everything behind it, so events never overtake each other.
 */
#include "engine/input/input.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {

Input& Input::Current() {
    return World::Current().Local<Input>();
}

Input::Input() {
    World::Current().OnPhase(Phase::Input, [this] { BeginFrame(); });
}

float Input::RawAxis(Axis axis) const {
    const auto either = [this](Key a, Key b) { return IsDown(a) || IsDown(b) ? 1.0f : 0.0f; };
    return axis == Axis::Horizontal ? either(Key::Right, Key::D) - either(Key::Left, Key::A)
                                    : either(Key::Up, Key::W) - either(Key::Down, Key::S);
}

void Input::ReleaseAll() {
    // Otherwise a press still waiting here would be applied ahead of the releases, and its key,
    // not yet in `down`, would get none.
    queue.clear();
    // Lifted off the screen, so that no held button counts it as a click.
    for (const Touch& touch : touches)
        Send(TouchEvent{touch.id, Touch::Phase::Ended, {touch.position.x, -1}});
    for (size_t bit = 0; bit < down.size(); ++bit) {
        if (down[bit]) Send(KeyEvent{static_cast<Key>(bit), false});
    }
}

void Input::BeginFrame() {
    // An ended touch has been visible for one frame. It must go before the next line, which would
    // turn it into a stationary one.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) touch = {touch.id, Touch::Phase::Stationary, touch.position, Vec2(0)};
    // Taken before the events are applied: the difference between the two sets gives `WentDown`
    // and tells `Apply` which keys have already changed this frame.
    wasDown = down;
    typed.clear();
    wheel = 0;

    const auto firstLeft = std::ranges::find_if_not(queue, [this](const HostEvent& event) {
        return std::visit([this](const auto& each) { return Apply(each); }, event);
    });
    queue.erase(queue.begin(), firstLeft);

    constexpr float kAxisRate = 3;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        float& value = smoothed[static_cast<int>(axis)];
        value = MoveTowards(value, RawAxis(axis), kAxisRate * Time::RealDelta());
    }
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        if (event.phase == Touch::Phase::Began)
            touches.push_back({event.id, event.phase, event.position, Vec2(0)});
    } else {
        // A press and lift that arrive together show as `Began` in this frame and `Ended` in the
        // next.
        if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) return false;
        touch->phase = event.phase == Touch::Phase::Ended ? Touch::Phase::Ended : Touch::Phase::Moved;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    pointer = event.position;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    const size_t bit = Bit(event.key);
    // Down and up in one batch leave the up for the next frame; a repeat of the current state
    // passes.
    if (down[bit] != wasDown[bit] && down[bit] != event.isDown) return false;
    down[bit] = event.isDown;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    typed += event.text;
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

}  // namespace skidline
