#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/ref.h"

namespace skidline {

struct SequenceRun;

/// The return type of a timed step sequence: a coroutine that `Component::StartSequence` runs.
///
/// It may `co_await` the waits below, or another `Sequence` to run that to its end. Take parameters by value,
/// and never write one as a capturing lambda: the captures would be gone after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        SequenceRun* run = nullptr;
        Frame caller;
    };

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Sequence();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class SequenceRunner;
    explicit Sequence(Frame coroutine) : frame(coroutine) {}

    Frame frame;
};

/// Names a started sequence. Dropping the handle does not stop it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(SequenceRun& started);

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Does nothing when it has ended. A sequence that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<SequenceRun> run;
};

/// What a sequence waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame, FixedStep };

    explicit Wait(Kind what, float duration = 0, std::function<bool()> test = {});

    bool await_ready() const { return false; }
    bool await_suspend(Sequence::Frame waiting);
    void await_resume() const {}

private:
    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

/// Scaled time, so it holds while the game is paused. Always at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// After layout and drawing, before destruction.
Wait EndOfFrame();
Wait NextFixedStep();

/// Tests at once, then once a frame. Capture only `this` and references: g++ 12 mishandles other captures of
/// a lambda written inside `co_await`.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

}  // namespace skidline
