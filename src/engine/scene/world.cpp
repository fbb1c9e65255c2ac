/*
 * Runs the game frame by frame and owns the state that lasts as long as the world. RunFrame
 * advances the clocks, then goes through input, posted work, a due scene load, fixed steps, frame
 * calls, drawing and destruction in a set order, with engine systems hooked in through OnPhase.
 * Other state lives in locals, found by slot and freed newest first.
 */
#include "engine/scene/world.h"

#include <array>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/time.h"

namespace skidline {
namespace {

using detail::Clocks;
using detail::CurrentClocks;
using detail::currentClocks;

}  // namespace

void detail::ThrowNoClocks() {
    World::Current();  // Throws that there is no world.
    throw std::logic_error("The world has no clocks");
}

struct World::Schedule {
    // Deques, because running work may add more.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Count)> phases;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    std::vector<std::function<void()>> TakePosted() {
        const std::scoped_lock lock(postedMutex);
        // Taken under the lock but run after it is released, so posted work may itself call Post;
        // what it adds waits for the next frame.
        return std::exchange(posted, {});
    }
};

World::World(const WallClock& clock, std::uint64_t seed) : schedule(std::make_unique<Schedule>()) {
    if (current) throw std::logic_error("Only one world can exist at a time");
    current = this;
    // The clocks are the first local and so the last one freed: other locals can still read them
    // while being destroyed.
    currentClocks = &Local<Clocks>();
    *currentClocks = {.wall = &clock, .dice = Dice(seed)};
    Local<SceneGraph>();
}

World::~World() {
    Local<SceneGraph>().DestroyEverything();
    while (!locals.empty()) {
        const auto newest = std::move(locals.back());
        locals.pop_back();
        // The slot is cleared before `newest` is freed at the end of this pass. If a destructor
        // asks for a local that is gone, Local makes a new one, and the loop frees that too.
        std::ranges::replace(slots, newest.get(), nullptr);
    }
    currentClocks = nullptr;
    current = nullptr;
}

void World::ThrowNoWorld() {
    throw std::logic_error("There is no world");
}

void World::RunFrame(float realSeconds) {
    Clocks& clocks = *currentClocks;
    ++clocks.frameCount;
    // A stall of 0.25 s counts as 0.1, and a negative length as 0. At scale 0.5, that 0.1 moves
    // scaled time by 0.05.
    clocks.realDelta = std::clamp(realSeconds, 0.0f, Time::kLongestFrame);
    clocks.delta = clocks.realDelta * clocks.scale;
    clocks.realNow += clocks.realDelta;
    clocks.now += clocks.delta;

    SceneGraph& graph = Local<SceneGraph>();
    SequenceRunner& sequences = Local<SequenceRunner>();

    Run(Phase::Input);
    for (const auto& work : schedule->TakePosted()) Guarded("posted work", work);
    Run(Phase::Pointers);
    Local<Scenes>().FinishDueLoad();
    graph.StartNewComponents();

    RunFixedSteps();

    graph.CallFrame();
    sequences.Resume(SequenceRunner::Moment::Frame);
    Run(Phase::Tweens);
    graph.StartNewComponents();
    graph.CallLateFrame();
    for (const Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Draw}) Run(phase);

    sequences.Resume(SequenceRunner::Moment::EndOfFrame);
    // Comes after the last resumption of the frame, when no sequence is executing, and before
    // doomed objects go, as ended sequences include those of doomed owners.
    sequences.Sweep();
    graph.DestroyDoomed();
    frameEnded.Raise();
}

void World::RunFixedSteps() {
    Clocks& clocks = *currentClocks;
    SceneGraph& graph = Local<SceneGraph>();

    clocks.unstepped += clocks.delta;
    Run(Phase::BeforeSteps);
    // A frame of 0.05 s with nothing left over takes two steps and keeps 0.01 for later;
    // StepFraction then gives 0.5.
    while (clocks.unstepped >= Time::kFixedStep) {
        clocks.unstepped -= Time::kFixedStep;
        clocks.inFixedStep = true;
        graph.CallFixedStep();
        Run(Phase::Physics);
        Run(Phase::Splines);
        Local<SequenceRunner>().Resume(SequenceRunner::Moment::FixedStep);
        clocks.inFixedStep = false;
        graph.StartNewComponents();
    }
    Run(Phase::AfterSteps);
}

void World::SetFocus(bool hasFocus) {
    if (std::exchange(focused, hasFocus) == hasFocus) return;
    Local<SceneGraph>().CallFocus(hasFocus);
    if (!hasFocus) focusLost.Raise();
}

void World::OnPhase(Phase phase, std::function<void()> work) {
    schedule->phases[static_cast<size_t>(phase)].push_back(std::move(work));
}

void World::Post(std::function<void()> work) {
    const std::scoped_lock lock(schedule->postedMutex);
    schedule->posted.push_back(std::move(work));
}

void World::Run(Phase phase) {
    const auto& work = schedule->phases[static_cast<size_t>(phase)];
    // The size is read again on each turn, so work added to this phase while it runs still runs in
    // the same pass.
    for (size_t i = 0; i < work.size(); ++i) Guarded("an engine system", work[i]);
}

size_t World::NewSlot() {
    static size_t count = 0;
    return count++;
}

void* World::Own(size_t slot, std::shared_ptr<void> local) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    return slots[slot] = locals.emplace_back(std::move(local)).get();
}

void ThrowNotProvided(const std::type_info& service) {
    throw std::logic_error("The host provides no " + TypeName(service));
}

float Time::Scale() {
    return CurrentClocks().scale;
}

void Time::SetScale(float scale) {
    CurrentClocks().scale = std::max(scale, 0.0f);
}

bool Time::StepDue() {
    return CurrentClocks().unstepped >= kFixedStep;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>(CurrentClocks().unstepped / kFixedStep));
}

const WallClock& Time::Wall() {
    return *CurrentClocks().wall;
}

Dice& Random() {
    return CurrentClocks().dice;
}

}  // namespace skidline
