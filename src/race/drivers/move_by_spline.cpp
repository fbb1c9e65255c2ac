/*
 * Steers by a point that runs 10 units ahead of the car on its spline. `Init` stores the path and
 * projector, creates the point and starts `SetTargetDistance`, which checks the links and then
 * calls `Assist` every frame while the component is active. `Assist` moves the point and hands the
 * car the signed angle to it.
 */
#include "race/drivers/move_by_spline.h"

#include "engine/base/log.h"
#include "engine/spline/spline.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kLookAhead = 10;
constexpr float kTiny = 0.0001f;

// Drops the height, so that slopes and bumps do not count towards the steering angle.
Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

void MoveBySpline::Init(Spline* newAiPath, SplineProjector& carSplineProjector) {
    car = Object().Get<DriftController>();
    aiPath = newAiPath;
    thisObjectTransform = Object();
    thisObjectProjector = carSplineProjector;
    thisObjectProjector->target = Object();

    targetObjectTransform = SceneObject::Create("Look-ahead point");
    targetObjectPositioner = targetObjectTransform->Add<SplinePositioner>();
    StartSequence(SetTargetDistance());
}

void MoveBySpline::OnStart() {
    if (autoInit) StartSequence(SetTargetDistance());
}

void MoveBySpline::OnDestroy() {
    if (targetObjectPositioner) Destroy(*targetObjectPositioner);
}

Sequence MoveBySpline::SetTargetDistance() {
    if (!aiPath || !targetObjectPositioner || !thisObjectProjector || !targetObjectTransform || !car) {
        Log::Error("[SetTargetDistance] Missing refs on {}", Object().name);
        co_return;
    }
    targetObjectPositioner->SetSpline(aiPath);
    thisObjectProjector->SetSpline(aiPath);
    const float length = aiPath->Length();
    if (length <= kTiny) {
        Log::Error("[SetTargetDistance] Invalid spline length: {} on {}", length, Object().name);
        co_return;
    }

    // Starting from the present look-ahead distance keeps the first step from being a jump from 0.
    lastPosition = LookAheadDistance();
    while (IsActiveAndEnabled()) {
        Assist(length);
        co_await NextFrame();
    }
}

float MoveBySpline::LookAheadDistance() const {
    return aiPath->LengthTo(thisObjectProjector->Fraction()) + kLookAhead;
}

void MoveBySpline::Assist(float length) {
    // The shorter way round, so that the point runs on across the start of a circuit, in any lap.
    const float step = std::remainder(LookAheadDistance() - lastPosition, length);
    // On a circuit of 500, a car going from 498 to 2 moves the look-ahead from 508 to 12. The
    // remainder of -496 is 4, so `lastPosition` becomes 512 and `Repeat` places the point at 12.
    diffPosition = std::abs(step);
    lastPosition += step;
    targetObjectPositioner->SetDistance(Repeat(lastPosition, length));

    const Vec3 toPoint = Level(targetObjectTransform->Position() - Object().Position());
    const Vec3 heading = Level(Object().Forward());
    // Without a level direction there is no angle to measure. The car is then not corrected in
    // this frame, and `angle` keeps its last value.
    if (glm::dot(toPoint, toPoint) <= kTiny || glm::dot(heading, heading) <= kTiny) return;
    angle = SignedAngle(heading, toPoint, kUp);
    car->CorrectingRotation(angle);
}

float MoveBySpline::AngleOffset(float raw, float offset) {
    return DriftController::AngleOffset(raw, offset);
}

float MoveBySpline::Angle2Points(Vec3 a, Vec3 b) {
    return DriftController::Angle2Points(a, b);
}

}  // namespace skidline
