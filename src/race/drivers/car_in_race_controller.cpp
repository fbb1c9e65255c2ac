/*
 * Follows one car along two splines and derives its steering targets, laps, progress and respawns
 * from them. The projectors' callbacks move the expected nodes on through `NodeOrder` and count
 * laps, and the fixed step combines lap and fraction into progress. `InitialiseCar` has to come
 * before `StartRace`, which ignores a car that is not set up. The wrong-way check, the stuck watch
 * and a crash all request a respawn through `ResetCar`, which only raises a flag for a later fixed
 * step to act on.
 */
#include "race/drivers/car_in_race_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "race/boot/meta_controller.h"
#include "race/drivers/node_order.h"
#include "race/race_controller.h"
#include "support/layers.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kStuckSpeed = 4;
/// A car that dawdles on the grid or in the first tenth of the race is left alone.
constexpr double kStuckFromProgress = 1.1;
constexpr float kStuckCheckSeconds = 1;

constexpr float kWrongWaySeconds = 2;
constexpr double kWrongWayLaps = 0.1;

constexpr float kRespawnSeconds = 2;
constexpr float kRespawnAcceleration = 20;
constexpr float kWreckSeconds = 1;

}  // namespace

void CarInRaceController::OnEnable() {
    MetaController::OnStartRace.Subscribe(this, &CarInRaceController::StartRace);
    ChangeCarCollidersLayers(Layers::kCar, Layers::kCarPusher);
}

void CarInRaceController::OnDisable() {
    MetaController::OnStartRace.Unsubscribe(this);
}

void CarInRaceController::InitialiseCar(Spline& thisAiPath, Spline& thisCarPositionSpline,
                                        bool isCirleLevelRemote) {
    isCirleLevel = isCirleLevelRemote;
    car = Object().Require<DriftController>();

    aiPath = thisAiPath;
    carProjectorAI->SetSpline(aiPath);
    carProjectorAI->onNodesPassed.Subscribe(this, &CarInRaceController::OnNodeCrosedAI);
    NodeOrder::Begin(*aiPath, isCirleLevel, lastTarget, nextTarget);
    NodeOrder::Aim(*car, *aiPath, lastTarget, nextTarget);
    // An open track has no start line to cross, so its cars begin on lap 1, while on a circuit the
    // first pass of point 0 takes the count from 0 to 1. In a race of one lap both have finished
    // when the count reaches 2.
    if (!isCirleLevel) ++curLap;

    carPositionSpline = thisCarPositionSpline;
    carProjectorPosition->SetSpline(carPositionSpline);
    carProjectorPosition->onNodesPassed.Subscribe(this, &CarInRaceController::OnNodeCrosedDriverPosition);
    NodeOrder::Begin(*carPositionSpline, isCirleLevel, lastPositionNode, nextPositionNode);

    initialized = true;
}

void CarInRaceController::StartRace() {
    if (!initialized) return;  // Not on the grid, like a car shown in a window.
    raceController = Find<RaceController>();
    if (!raceController) return;  // A developer's shortcut ended the race during the countdown.
    car->isRaceStarted = true;
    lapsAmount = raceController->laps;
    StartSequence(WatchForStuck());
    raceStarted = true;
}

const Spline& CarInRaceController::RacingLine() const {
    return *aiPath;
}

// Only the first node of the batch counts, so `passed` must not be empty.
void CarInRaceController::OnNodeCrosedAI(std::span<const int> passed) {
    switch (NodeOrder::Pass(*aiPath, isCirleLevel, passed.front(), lastTarget, nextTarget)) {
        case NodeOrder::Passage::Advanced: NodeOrder::Aim(*car, *aiPath, lastTarget, nextTarget); break;
        case NodeOrder::Passage::ReachedOpenEnd: CountLap(); break;
        case NodeOrder::Passage::OutOfOrder: break;
    }
}

void CarInRaceController::OnNodeCrosedDriverPosition(std::span<const int> passed) {
    const int point = passed.front();
    switch (NodeOrder::Pass(*carPositionSpline, isCirleLevel, point, lastPositionNode, nextPositionNode)) {
        case NodeOrder::Passage::Advanced:
            wrogWay = false;
            if (point == 0) CountLap();
            break;
        case NodeOrder::Passage::ReachedOpenEnd:
            // Has to precede the two lines below, as `CountLap` records a finish time only while
            // `raceStarted` is set.
            CountLap();
            car->isRaceStarted = false;
            raceStarted = false;
            break;
        case NodeOrder::Passage::OutOfOrder: wrogWay = true; break;
    }
}

// A car on lap 3 of 2 has finished; raising the count to 3 clears its time and it races on.
// Lowering the count below a car's current lap finishes it now, and a car that stays finished
// keeps its earlier time.
void CarInRaceController::SetLaps(int laps) {
    lapsAmount = laps;
    if (curLap <= laps)
        finishTime.reset();
    else if (!finishTime)
        finishTime = Time::Now();
}

void CarInRaceController::CountLap() {
    ++curLap;
    if (raceStarted && curLap > lapsAmount && !finishTime) finishTime = Time::Now();
}

void CarInRaceController::OnFixedStep() {
    if (!initialized || !raceStarted) return;
    if (inReset) StepRespawn();
    carDistance = aiPath->LengthTo(carProjectorAI->Fraction());
    // Past the last lap `carProcents` keeps the value of the last step that was still racing.
    if (curLap <= lapsAmount) UpdateProgress();
}

void CarInRaceController::UpdateProgress() {
    // Covers respawns for other reasons too, so that the wrong-way check does not add a second one
    // before the car has caught up.
    if (inReset) carReseted = true;

    const double progress = curLap + carProjectorPosition->Fraction();
    // With a best of 1.55 and a progress of 1.40 the car is 0.15 laps behind, beyond the limit of
    // 0.1, so once it has spent two seconds behind its best with `wrogWay` set it respawns.
    // `carProcents` meanwhile stays at 1.55.
    if (progress < procentSaver) {
        carProcents = procentSaver;
        timerToReset += Time::Delta();
        if (wrogWay && !carReseted && timerToReset >= kWrongWaySeconds &&
            progress - procentSaver < -kWrongWayLaps) {
            ResetCar();
            carReseted = true;
        }
    } else if (!wrogWay) {
        // The best moves only while the nodes come in order. A car that backs over a circuit's
        // start line on lap 1 jumps from about 1.01 to 1.99, which must not become its record.
        timerToReset = 0;
        carReseted = false;
        carProcents = procentSaver = progress;
    }
}

void CarInRaceController::ResetCar() {
    inReset = true;
    car->directionTouch = 0;
}

// The first step of a respawn places the car on its node and starts the timer; that step and the
// later ones push it forward. Further requests during the two seconds do not move it back again,
// since the sequence is still running. From rest, the push alone adds up to 40 units/s at most.
void CarInRaceController::StepRespawn() {
    RigidBody& body = Object().Require<RigidBody>();
    if (!resetingCoorutine) {
        body.velocity = body.angularVelocity = Vec3();
        const SceneObject& node = carPositionSpline->Node(lastPositionNode);
        Object().SetPose(node.Position(), node.Rotation());
        // Found afresh, a projection could land a hair before the start line, or beyond the steering target.
        carProjectorPosition->ResumeFromNode(lastPositionNode);
        carProjectorAI->ResumeFromNode(lastTarget);
        resetingCoorutine = StartSequence(Respawn());
    }
    body.AddForce(Object().Forward() * kRespawnAcceleration, ForceMode::Acceleration);
}

Sequence CarInRaceController::Respawn() {
    ChangeCarCollidersLayers(Layers::kRespawning, Layers::kRespawning);
    co_await Seconds(kRespawnSeconds);
    ChangeCarCollidersLayers(Layers::kCar, Layers::kCarPusher);
    inReset = false;
}

void CarInRaceController::ChangeCarCollidersLayers(int allCollidersIndex, int carPusherColliderIndex) {
    for (Collider* collider : Object().GetAllInChildren<Collider>())
        collider->Object().SetLayer(allCollidersIndex);
    // The pushers come second, so that their own layer stands where the loop above has already
    // reached them.
    for (const Ref<Collider>& pusher : carPusherCollider) pusher->Object().SetLayer(carPusherColliderIndex);
}

Sequence CarInRaceController::WatchForStuck() {
    const RigidBody& body = Object().Require<RigidBody>();
    while (true) {
        co_await Seconds(kStuckCheckSeconds);
        // Checked afresh in each round, as the sequence runs on after a finish or a crash. A
        // wrecked car is left out because `Crash` respawns it, and a single slow sample is enough
        // for a reset.
        const bool isWatched = autoreset && raceStarted && !carCrashed && carProcents >= kStuckFromProgress;
        if (isWatched && glm::length(body.velocity) < kStuckSpeed) ResetCar();
    }
}

void CarInRaceController::CrashCar() {
    if (initialized && !carCrashed) StartSequence(Crash());
}

// While `carCrashed` is set, further calls of `CrashCar` do nothing. The car gets `isRaceStarted`
// back right after the respawn is requested, without waiting for its two seconds to end.
Sequence CarInRaceController::Crash() {
    car->isRaceStarted = false;
    carCrashed = true;
    for (const Ref<ParticleSystem>& explosion : explosionParticles) explosion->Play();
    co_await Seconds(kWreckSeconds);

    ResetCar();
    for (const Ref<ParticleSystem>& explosion : explosionParticles) explosion->Stop();
    carCrashed = false;
    car->isRaceStarted = true;
}

}  // namespace skidline
