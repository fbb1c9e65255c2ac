#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace skidline {

class SceneObject;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// Maps a progress of 0 to 1 onto the curve.
float Eased(Ease ease, float progress);

/// Names an animation, which plays from the frame's next tween pass, on scaled time unless told otherwise,
/// and dies with its target. Dropping the handle does not stop it, and every operation is harmless on an
/// empty or finished one. A tween reads its start value when it begins, so after its delay or its turn in a
/// sequence.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, BackAndForth };
    /// Called as the tween begins; returns what to do with the eased progress.
    using Begin = std::function<std::function<void(float)>()>;

    Tween() = default;
    Tween(const Tracked& target, float seconds, Begin begin);

    /// `OutQuad` unless set.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    /// Keeps playing while the game is paused.
    Tween& OnRealTime();
    /// Replaces the callback that runs when it ends without being killed.
    Tween& OnComplete(std::function<void()> callback);

    bool IsPlaying() const;
    /// Stops it where it stands.
    void Kill();

    // The steps of a `TweenSequence`. An added tween plays once, on the sequence's time.

    Tween& Append(const Tween& step);
    /// Plays together with the step appended last.
    Tween& Join(const Tween& step);
    Tween& AppendInterval(float seconds);

    struct State;

private:
    std::shared_ptr<State> state;
};

/// An empty sequence of tweens, to `Append` to.
Tween TweenSequence(const Tracked& target);

/// Animates what `get` reads and `set` writes; `T` is a float, a vector or a `Color`.
template <class T, class Get, class Set>
Tween TweenProperty(const Tracked& target, Get get, Set set, T end, float seconds) {
    return Tween(target, seconds, [=] {
        return [set, end, start = T(get())](float t) { set(t == 1 ? end : start + (end - start) * t); };
    });
}

/// Animates a field of `target`.
template <class T>
Tween TweenField(const Tracked& target, T& field, std::type_identity_t<T> end, float seconds) {
    return TweenProperty<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

/// Hands every value on the way to `set`.
Tween TweenValue(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 end, float seconds);
Tween TweenScale(SceneObject& object, Vec3 end, float seconds);
/// Turns it by that many degrees about its own axes; whole turns count.
Tween TweenTurn(SceneObject& object, Vec3 degrees, float seconds);

/// Kills every tween and sequence whose target this is.
void KillTweens(const Tracked& target);

}  // namespace skidline
