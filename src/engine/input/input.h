#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace skidline {

enum class Key { Up, Down, Left, Right, W, A, S, D, E, P, R, Space, Return, Escape, Backspace, Count };

/// The arrows and WASD, as -1 to 1.
enum class Axis { Horizontal, Vertical };

/// A finger, or the mouse while its left button is down. Positions are pixels from the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

/// The touches and keys of this frame. The host sends events at any time; they show from the next frame on,
/// at most one change of a finger or key a frame, so that even the quickest tap is seen going down and up.
class Input {
public:
    static Input& Current();
    Input();

    /// In the order in which they began.
    const std::vector<Touch>& Touches() const { return touches; }
    bool IsDown(Key key) const { return down[Bit(key)]; }
    bool WentDown(Key key) const { return down[Bit(key)] && !wasDown[Bit(key)]; }
    /// -1, 0 or 1.
    float RawAxis(Axis axis) const;
    /// Follows the raw value at 3 a second.
    float SmoothAxis(Axis axis) const { return smoothed[static_cast<int>(axis)]; }
    /// UTF-8.
    const std::string& TypedText() const { return typed; }
    /// Notches of the mouse wheel, positive away from the player.
    float Wheel() const { return wheel; }
    /// Where the mouse or the latest finger was last seen.
    Vec2 PointerPosition() const { return pointer; }

    // For the host

    struct TouchEvent {
        int id;
        Touch::Phase phase;  ///< A move of a finger that is not down only moves the pointer.
        Vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool isDown;
    };
    struct TextEvent {
        std::string text;
    };
    struct WheelEvent {
        float notches;
    };
    using HostEvent = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

    void Send(HostEvent event) { queue.push_back(std::move(event)); }
    /// Lifts every finger and key, as when the window loses the focus.
    void ReleaseAll();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;
    static size_t Bit(Key key) { return static_cast<size_t>(key); }

    void BeginFrame();
    // Each returns false when the event must wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const WheelEvent& event);

    std::vector<HostEvent> queue;
    std::vector<Touch> touches;
    Keys down, wasDown;
    Vec2 smoothed;
    Vec2 pointer;
    std::string typed;
    float wheel = 0;
};

}  // namespace skidline
