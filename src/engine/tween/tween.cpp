/*
 * Plays animations whose state is shared between the caller's handle and a list kept for each
 * world. In every tween phase the player advances the listed states: elapsed time is split into
 * passes, a time within the pass is eased, and the result goes to the setter and to the steps of a
 * sequence. A tween joined to a sequence leaves the list and is driven by that sequence instead.
 * Killing only marks a state as ended, and the player drops it at the start of a later phase.
 */
#include "engine/tween/tween.h"

#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/base/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {

struct Tween::State {
    struct Step {
        std::shared_ptr<State> tween;
        float start;
        bool done = false;
    };

    Ref<const Tracked> target;
    float duration = 0;
    Begin begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    float lastStepStart = 0;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;

    double elapsed = 0;
    int pass = 0;
    bool ended = false;
    bool inSequence = false;

    bool IsPlaying() const { return !ended && target; }

    /// Shows the state at `time` within one pass.
    void Show(float time) {
        // The start value is read once, since `begin` is emptied here; later passes reuse the same
        // `apply`.
        if (begin) apply = std::exchange(begin, nullptr)();
        // The end gives exactly 1, which also keeps a zero duration from being divided by.
        if (apply) apply(time >= duration ? 1 : Eased(ease, time / duration));
        // A setter or callback may append steps or kill this tween, hence the index, the copied
        // pointer and the check of `ended`.
        for (size_t i = 0; i < steps.size() && !ended; ++i) {
            const auto step = steps[i].tween;
            const float local = time - steps[i].start;
            if (steps[i].done || local < 0 || !step->IsPlaying()) continue;
            // Marked before showing, so a step finishes once per pass. A step of 0.5 s that starts
            // at 1 is 0.7 in at time 1.7, so it is shown at 0.5 and completes.
            const bool done = steps[i].done = time >= duration || local >= step->duration;
            step->Show(done ? step->duration : local);
            if (done && step->onComplete) step->onComplete();
        }
    }

    // Lets the steps play again in the next pass. Their start values stay those read in the first
    // one.
    void Rewind() {
        for (Step& step : steps) {
            step.done = false;
            step.tween->Rewind();
        }
    }

    void ShowInPass(float time) {
        Show(loop == Loop::BackAndForth && pass % 2 == 1 ? duration - time : time);
    }

    void Advance(float seconds) {
        constexpr double kSlack =
            1e-6;  // Frame times that should add up to the duration may fall just short.
        elapsed += seconds;
        if (elapsed < delay) return;
        // A long frame can finish several passes. With a delay of 0.5, a duration of 1 and 2.6
        // elapsed, two passes end here and the third is shown at 0.1.
        while (elapsed - delay + kSlack >= static_cast<double>(duration) * (pass + 1)) {
            ShowInPass(duration);
            if (ended) return;
            // `pass` counts up from 1 here, so `kForever` is not met. A zero duration must end at
            // once, or this loop would not.
            if (++pass == loops || duration <= 0) {
                ended = true;
                // `ended` is already set, so the callback sees a finished tween. Taking the
                // callback out first lets it set another without destroying itself while it runs.
                if (const auto callback = std::exchange(onComplete, nullptr)) callback();
                return;
            }
            Rewind();
        }
        // The slack may have closed a pass slightly early, which leaves a tiny negative time.
        ShowInPass(
            std::max(static_cast<float>(elapsed - delay - static_cast<double>(duration) * pass), 0.0f));
    }
};

namespace {

// The phase callback holds `this`, so the player must stay at its address.
class TweenPlayer {
public:
    TweenPlayer() {
        World::Current().OnPhase(Phase::Tweens, [this] { Advance(); });
    }

    std::vector<std::shared_ptr<Tween::State>> tweens;

private:
    void Advance() {
        // Joined tweens go too, or they would advance both here and in their sequence.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying() || tween->inSequence; });
        // The count is taken beforehand, so tweens added now wait for the next phase. Growing the
        // list moves pointers, not the states they own.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {  // Callbacks may add tweens.
            Tween::State& tween = *tweens[i];
            if (!tween.IsPlaying()) continue;
            try {
                tween.Advance(tween.realTime ? Time::RealDelta() : Time::Delta());
            } catch (...) {
                // Ended, so that it does not throw again every frame; the others play on.
                tween.ended = true;
                LogCurrentException("a tween");
            }
        }
    }
};

// The lambdas hold the object by reference, relying on `IsPlaying` to stop the tween once its
// target is gone.
Tween TweenPose(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3),
                Vec3 end, float seconds) {
    return TweenProperty(
        object, [&object, get] { return (object.*get)(); },
        [&object, set](Vec3 value) { (object.*set)(value); }, end, seconds);
}

}  // namespace

float Eased(Ease ease, float progress) {
    // GLM's easing functions expect 0 to 1. The results may still leave that range: the back and
    // elastic curves overshoot.
    const float t = Clamp01(progress);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
    }
    return t;
}

Tween::Tween(const Tracked& target, float seconds, Begin begin) : state(std::make_shared<State>()) {
    state->target = target;
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    World::Current().Local<TweenPlayer>().tweens.push_back(state);
}

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

// For a step, set this before joining it: `Join` adds the delay to the start time, and later
// changes have no effect there.
Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    if (!state) return *this;
    state->loops = count;
    state->loop = loop;
    return *this;
}

Tween& Tween::OnRealTime() {
    if (state) state->realTime = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Kill() {
    if (state) state->ended = true;
}

// The new step starts where the longest one so far ends.
Tween& Tween::Append(const Tween& step) {
    if (state) state->lastStepStart = state->duration;
    return Join(step);
}

// After steps of 1 s and 2 s, joining one of 2 s with a delay of 0.5 starts it at 1.5 and
// stretches the sequence to 3.5. The step's duration is read now, so a nested sequence must be
// filled first.
Tween& Tween::Join(const Tween& step) {
    if (!state || !step.state) return *this;
    const float start = state->lastStepStart + step.state->delay;
    step.state->inSequence = true;
    state->steps.push_back({step.state, start});
    state->duration = std::max(state->duration, start + step.state->duration);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // The check also guards the target, which is dereferenced for a tween that does nothing but
    // take up time.
    return IsPlaying() ? Append(Tween(*state->target, seconds, nullptr)) : *this;
}

// Its duration grows with each step. Add them before the next tween phase, as an empty sequence
// ends in its first pass.
Tween TweenSequence(const Tracked& target) {
    return {target, 0, nullptr};
}

Tween TweenValue(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenProperty(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds) {
    return TweenPose(object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 end, float seconds) {
    return TweenPose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 end, float seconds) {
    return TweenPose(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween TweenTurn(SceneObject& object, Vec3 degrees, float seconds) {
    // The angles are scaled rather than the rotations blended, so 360 degrees passes through 180
    // halfway instead of standing still.
    return {object, seconds, [&object, degrees] {
                return [&object, degrees, start = object.LocalRotation()](float t) {
                    object.SetLocalRotation(start * FromEuler(degrees * t));
                };
            }};
}

void KillTweens(const Tracked& target) {
    for (const auto& tween : World::Current().Local<TweenPlayer>().tweens) {
        if (tween->target == &target) tween->ended = true;
    }
}

}  // namespace skidline
