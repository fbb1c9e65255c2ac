#include "engine/scene/sequence.h"

#include "engine/base/errors.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/time.h"

namespace skidline {

/// One started sequence, with the sequences that it awaits.
struct SequenceRun : Tracked {
    SequenceRun(Component& component, Sequence sequence)
        : owner(component), generation(component.sequenceGeneration), root(std::move(sequence)) {}

    bool HasEnded() const {
        return stopped || !owner || owner->sequenceGeneration != generation || owner->IsBeingDestroyed();
    }

    /// Whether its wait is of a kind that can end at this moment. Most are not, and telling needs nothing of
    /// the owner, so it is asked before anything else.
    bool WaitsFor(SequenceRunner::Moment moment) const {
        switch (moment) {
            case SequenceRunner::Moment::FixedStep: return kind == Wait::Kind::FixedStep;
            case SequenceRunner::Moment::EndOfFrame: return kind == Wait::Kind::EndOfFrame;
            case SequenceRunner::Moment::Frame:
                return kind != Wait::Kind::FixedStep && kind != Wait::Kind::EndOfFrame;
        }
        return false;
    }

    /// Whether the clocks allow that a wait that `WaitsFor` this moment has ended. Most runs in a pass wait
    /// for a later time or frame, and telling needs nothing of the owner, so it is asked before `HasEnded`.
    bool MayBeDue() const {
        // Frame times are floats, so sixty sixtieths may fall just short of a second.
        constexpr double kSlack = 1e-6;
        if (kind == Wait::Kind::FixedStep || kind == Wait::Kind::EndOfFrame) return true;
        if (Time::FrameCount() == waitFrame) return false;
        switch (kind) {
            case Wait::Kind::GameTime: return Time::Now() + kSlack >= wakeTime;
            case Wait::Kind::RealTime: return Time::RealNow() + kSlack >= wakeTime;
            default: return true;
        }
    }

    /// Whether a wait that `MayBeDue` has ended. Only a condition is left to test, and only of a run that
    /// has not ended, as it may read its owner.
    bool IsDue() const { return kind != Wait::Kind::Condition || condition(); }

    template <class Test>
    void ResumeIf(Test isDue) {
        try {
            if (HasEnded() || !isDue()) return;
            innermost.resume();
            if (failure) std::rethrow_exception(failure);
        } catch (...) {
            stopped = true;
            LogCurrentException("a sequence of " + owner->Describe());
        }
    }

    // The wait, first: it is read of every run in every pass.
    Wait::Kind kind = Wait::Kind::RealTime;
    double wakeTime = 0;
    long waitFrame = 0;

    Ref<Component> owner;
    unsigned generation;
    Sequence root;
    Sequence::Frame innermost;
    bool stopped = false;
    std::exception_ptr failure;
    std::function<bool()> condition;
};

Sequence::~Sequence() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Frame caller) const {
    SequenceRun* run = caller.promise().run;
    if (run->HasEnded()) return std::noop_coroutine();
    frame.promise().run = run;
    frame.promise().caller = caller;
    return run->innermost = frame;
}

std::coroutine_handle<> Sequence::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller) promise.run->stopped = true;
    if (promise.run->HasEnded()) return std::noop_coroutine();
    return promise.run->innermost = promise.caller;
}

void Sequence::promise_type::unhandled_exception() const {
    run->failure = std::current_exception();
    run->stopped = true;
}

SequenceHandle::SequenceHandle(SequenceRun& started) : run(started) {}

bool SequenceHandle::IsRunning() const {
    return run && !run->HasEnded();
}

void SequenceHandle::Stop() {
    if (run) run->stopped = true;
}

Wait::Wait(Kind what, float duration, std::function<bool()> test)
    : kind(what), seconds(duration), condition(std::move(test)) {}

bool Wait::await_suspend(Sequence::Frame waiting) {
    SequenceRun& run = *waiting.promise().run;
    if (run.HasEnded()) return true;
    if (kind == Kind::Condition && condition()) return run.HasEnded();
    run.kind = kind;
    run.wakeTime = (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + seconds;
    run.waitFrame = Time::FrameCount();
    run.condition = std::move(condition);
    return true;
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

Wait NextFrame() {
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait NextFixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

SequenceRunner::SequenceRunner() = default;
SequenceRunner::~SequenceRunner() = default;

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    SequenceRun& run = *runs.emplace_back(std::make_unique<SequenceRun>(owner, std::move(sequence)));
    run.innermost = run.root.frame;
    run.innermost.promise().run = &run;
    run.ResumeIf([] { return true; });
    return SequenceHandle(run);
}

void SequenceRunner::Resume(Moment moment) {
    // By index, up to the present end: a resumed sequence may start others, which wait for a later pass.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        SequenceRun& run = *runs[i];
        if (run.WaitsFor(moment) && run.MayBeDue()) run.ResumeIf([&] { return run.IsDue(); });
    }
}

void SequenceRunner::Sweep() {
    std::erase_if(runs, [](const auto& run) { return run->HasEnded(); });
}

}  // namespace skidline
