/*
 * Checks when sequences wake, how frames are cut into fixed steps, and how tweens run, each
 * against a Stage that advances frames of a chosen length. The small coroutines at the top add to
 * a counter owned by the test, so the final count tells how far a sequence got before it finished
 * or was ended. Time scale, frame length and the life of the object are changed between steps to
 * see which waits and tweens go on. Each Stage is made before the objects that live in it.
 */
#include "driver/stage.h"
#include "engine/tween/tween.h"

namespace skidline::test {
namespace {

// Adds nothing to Component; it is there because sequences are started on a component.
class Actor : public Component {};

// Takes a function and not a Wait, so that the wait is made inside the running sequence. The
// counter must outlive the sequence.
Sequence CountAfter(std::function<Wait()> wait, int* count) {
    co_await wait();
    ++*count;
}

Sequence CountAround(std::function<void()> action, int* count) {
    co_await NextFrame();
    action();
    ++*count;
    // The condition holds already, so a live sequence goes on to count 2, while one whose object
    // was ended by the action stops here at 1.
    co_await Until([] { return true; });
    ++*count;
}

Sequence Nest(Sequence inner, int* count) {
    // The 10 is added only if the inner sequence finishes, which keeps its share of the count
    // apart from the caller's.
    co_await inner;
    *count += 10;
}

/// Writes down its callbacks and the moments at which its sequences wake.
class Clockwork : public Component {
public:
    std::vector<std::string> diary;

private:
    void OnStart() override {
        StartSequence(Note(NextFixedStep, "after step"));
        StartSequence(Note(EndOfFrame, "end of frame"));
        // Started during the first frame, so it wakes in the second, between OnFrame and
        // OnLateFrame.
        StartSequence(Note(NextFrame, "next frame"));
    }
    void OnFixedStep() override { diary.emplace_back("step"); }
    void OnFrame() override { diary.emplace_back("frame"); }
    void OnLateFrame() override { diary.emplace_back("late"); }
    Sequence Note(Wait (*wait)(), const char* moment) {
        co_await wait();
        diary.emplace_back(moment);
    }
};

TEST(Sequences, WakeAtTheirMomentOfTheFrame) {
    Stage stage;
    stage.frameSeconds = 0.025f;
    Clockwork& clockwork = SceneObject::Create("Clockwork").Add<Clockwork>();

    stage.Step(2);

    EXPECT_THAT(clockwork.diary, testing::ElementsAre("step", "after step", "frame", "late", "end of frame",
                                                      "step", "frame", "next frame", "late"));
}

TEST(Frames, ALongOneCountsAsATenthOfASecond) {
    struct Stepper : Component {
        int steps = 0;
        void OnFixedStep() override { ++steps; }
    };
    Stage stage;
    Stepper& stepper = SceneObject::Create("Stepper").Add<Stepper>();
    stage.frameSeconds = 30;
    const double before = Time::Now();

    stage.Step();

    // Thirty seconds are cut to kLongestFrame before steps are counted, so just 5 run, and both
    // the real delta and the clock show the shortened frame.
    EXPECT_EQ(stepper.steps, 5);
    EXPECT_FLOAT_EQ(Time::RealDelta(), Time::kLongestFrame);
    EXPECT_NEAR(Time::Now() - before, Time::kLongestFrame, 1e-6);
}

TEST(Frames, AStepIsDueBeforeTheStepsExactlyWhenOneFollowsAndInOneWhenAnotherDoes) {
    struct Stepper : Component {
        std::vector<std::string> diary;
        Stepper() {
            // Hooked up in the constructor, so the phase is noted from the first frame on, even in
            // frames that hold no step.
            World::Current().OnPhase(Phase::BeforeSteps, [this] { Note("before"); });
        }
        void OnFixedStep() override { Note("step"); }
        void OnFrame() override { diary.emplace_back("|"); }
        void Note(const char* moment) { diary.emplace_back(fmt::format("{} {}", moment, Time::StepDue())); }
    };
    Stage stage;
    Stepper& stepper = SceneObject::Create("Stepper").Add<Stepper>();
    // Two frames of half a step give none and then one. The double frame gives two, of which the
    // first sees another due and the second does not. At scale 0 no step is due.
    stage.frameSeconds = Time::kFixedStep / 2;
    stage.Step(2);
    stage.frameSeconds = Time::kFixedStep * 2;
    stage.Step();
    Time::SetScale(0);
    stage.Step();

    EXPECT_THAT(stepper.diary,
                testing::ElementsAre("before false", "|", "before true", "step false", "|", "before true",
                                     "step true", "step false", "|", "before false", "|"));
}

TEST(Sequences, OnlyRealTimeWaitsEndWhileTheGameIsPaused) {
    Stage stage;
    Actor& actor = SceneObject::Create("Actor").Add<Actor>();
    int scaled = 0, real = 0, steps = 0, atOnce = 0;
    actor.StartSequence(CountAfter([] { return Seconds(1); }, &scaled));
    actor.StartSequence(CountAfter([] { return RealSeconds(1); }, &real));
    actor.StartSequence(CountAfter(NextFixedStep, &steps));
    // The condition is false from the start, so this sequence never suspends and has counted by
    // the time StartSequence returns.
    actor.StartSequence(CountAfter([] { return While([] { return false; }); }, &atOnce));
    EXPECT_EQ(atOnce, 1);

    Time::SetScale(0);
    // A real second takes 60 of the stage's default frames, so after 59 the real wait must still
    // be pending.
    stage.Step(59);
    EXPECT_EQ(real, 0);
    stage.Step();
    EXPECT_EQ(std::tuple(scaled, real, steps), std::tuple(0, 1, 0));

    Time::SetScale(1);
    stage.Wait(1);
    // The scaled wait needed its whole second after the pause, and the real one does not count
    // again.
    EXPECT_EQ(std::tuple(scaled, real, steps), std::tuple(1, 1, 1));
}

TEST(Sequences, RunOnToTheNextWaitAfterEndingTheirOwnObject) {
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& object) { Destroy(object); },
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) {
            // Switching the object back on at once must not revive the sequence that switching it
            // off ended.
            object.SetActive(false);
            object.SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        Stage stage;
        Actor& actor = SceneObject::Create("Actor").Add<Actor>();
        int count = 0;
        const auto handle =
            actor.StartSequence(Nest(CountAround([&] { ending(actor.Object()); }, &count), &count));

        stage.Step(5);

        // The action's own count is reached even though the object has ended, but neither the
        // second count nor the 10 from Nest follows.
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST(Sequences, NeverWakeOnceTheirObjectHasEndedWhileTheyWaitedForTime) {
    const std::function<Wait()> waits[] = {[] { return Seconds(0.1f); }, [] { return RealSeconds(0.1f); },
                                           NextFrame};
    const std::function<void(Actor&)> endings[] = {
        [](Actor& actor) { Destroy(actor.Object()); },
        [](Actor& actor) { actor.Object().SetActive(false); },
        [](Actor& actor) { actor.StopAllSequences(); },
    };
    for (const auto& wait : waits) {
        for (const auto& ending : endings) {
            Stage stage;
            Actor& actor = SceneObject::Create("Actor").Add<Actor>();
            int count = 0;
            const auto handle = actor.StartSequence(CountAfter(wait, &count));
            // The sequence is suspended in its first wait by now, so the ending comes from outside
            // it, unlike in the test above.
            ending(actor);

            // Ten default frames are about 0.17 seconds, longer than the 0.1 of the timed waits,
            // so a sequence still alive would have counted.
            stage.Step(10);

            EXPECT_EQ(count, 0);
            EXPECT_FALSE(handle.IsRunning());
        }
    }
}

TEST(Sequences, ANestedOneReturnsToItsCallerUnlessItThrows) {
    Stage stage;
    stage.ExpectError("out of fuel");
    Actor& actor = SceneObject::Create("Actor").Add<Actor>();
    int sound = 0, broken = 0;
    actor.StartSequence(Nest(CountAround([] { throw std::runtime_error("out of fuel"); }, &broken), &broken));
    actor.StartSequence(Nest(CountAround([] {}, &sound), &sound));

    stage.Step(3);

    // The sound one counts 1, 1 and 10. The broken one throws before its first count, and its
    // caller is not resumed to add 10.
    EXPECT_EQ(std::pair(sound, broken), std::pair(12, 0));
}

TEST(Tweens, ASequenceStartsEachStepFromWhereTheLastEnded) {
    Stage stage;
    SceneObject& box = SceneObject::Create("Box");
    int completions = 0;
    Time::SetScale(0);
    // Runs on scaled time, which stands still here, so the position must not change while the
    // sequence below runs on real time.
    TweenLocalPosition(box, {9, 9, 9}, 0.1f);
    TweenSequence(box)
        .Append(TweenScale(box, Vec3(3), 0.5f))
        .AppendInterval(0.5f)
        .Append(TweenScale(box, Vec3(2), 1).SetEase(Ease::Linear))
        .OnRealTime()
        .OnComplete([&] { ++completions; });

    stage.Wait(1.5f);
    // The last step begins at 1 second from scale 3, so halfway through its way to 2 it stands at
    // 2.5.
    EXPECT_NEAR(box.LocalScale().x, 2.5f, 1e-3f);
    stage.Wait(1);

    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box.LocalPosition(), Vec3(0));
}

TEST(Tweens, ADelayedOneLeavesItsTargetAloneAndStartsFromWhereTheDelayLeftIt) {
    Stage stage;
    SceneObject& box = SceneObject::Create("Box");
    TweenLocalPosition(box, {10, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);

    stage.Wait(0.25f);
    // Moved during the delay, so the tween must start from 6 and not from where the box was when
    // the tween was made.
    box.SetLocalPosition({6, 0, 0});
    stage.Wait(0.25f);
    EXPECT_EQ(box.LocalPosition(), Vec3(6, 0, 0));
    stage.Wait(0.5f);

    // Half of the second from 6 to 10 gives 8; a start from 0 would give 5. The tolerance leaves
    // room for one frame, about 0.07 at this speed.
    EXPECT_NEAR(box.LocalPosition().x, 8, 0.1f);
}

TEST(Tweens, LoopUntilTheirTargetDies) {
    Stage stage;
    SceneObject& box = SceneObject::Create("Box");
    float value = 0;
    const Tween tween = TweenField(box, value, 1, 1)
                            .SetEase(Ease::Linear)
                            .SetLoops(Tween::kForever, Tween::Loop::BackAndForth);

    stage.Wait(1.25f);
    // A quarter of the way back from 1; a loop that began again from 0 would give 0.25.
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    Destroy(box);
    stage.Wait(0.5f);

    EXPECT_FALSE(tween.IsPlaying());
    // Had it played on, the value would have fallen to about 0.25 by now.
    EXPECT_GT(value, 0.7f);
}

}  // namespace
}  // namespace skidline::test
