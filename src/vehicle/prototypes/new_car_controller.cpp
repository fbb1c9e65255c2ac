/*
 * Drives a car through the steps it inherits from the drift model, with input from the keyboard or
 * a simple computer driver. Each fixed step senses the ground and slip before it reads input, then
 * applies throttle, turning and grip. A reset is only requested through `inReset`, by a key, a
 * fall or a standstill, and is carried out in the fixed step.
 */
#include "vehicle/prototypes/new_car_controller.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"

namespace skidline {
namespace {

constexpr float kExtraRayLength = 1;
constexpr float kDeadZone = 10;
constexpr float kStuckSpeed = 0.01f;
constexpr float kResetLift = 2;
constexpr float kLowestHeight = -10;

}  // namespace

void NewCarController::OnStart() {
    MeasureBody();
    spawnP = Object().Position();
    spawnR = Object().Rotation();
}

void NewCarController::OnFixedStep() {
    BeginStep(inBoost ? Boost : 1, 1, 1);
    SenseGround(kExtraRayLength, kAllLayers, AngDragG, AngDragA);
    UpdateSlip();
    ReadInput();
    ApplyThrottle();
    if (!IsPlayer()) CheckStuck();
    // After the throttle, so a reset overrides the velocity; turning and grip wait for the next
    // step.
    if (inReset) return Reset();
    // In reverse the turn is flipped, as a car backing up swings the other way.
    if (std::abs(inTurn) > 0.5f) RotateGradRelative(pvel.z < 0 ? -inTurn : inTurn);
    ApplyGrip(TopSpeed);
}

void NewCarController::OnFrame() {
    DrawVelocity();
    // Read here, because a frame may have no fixed step.
    if (IsPlayer() && Input::Current().WentDown(Key::R)) inReset = true;
    if (Object().Position().y < kLowestHeight) {
        Object().SetPose(spawnP, spawnR);
        inReset = true;
    }
}

void NewCarController::ReadInput() {
    if (IsPlayer()) {
        inThrottle = Input::Current().RawAxis(Axis::Vertical);
        inTurn = Input::Current().RawAxis(Axis::Horizontal);
        return;
    }
    inThrottle = 1;
    inTurn = 0;
    // A driver that is neither player nor enemy goes straight ahead at full throttle.
    if (carFaction == CarFaction::Enemy) SteerAtTarget(kDeadZone);
}

void NewCarController::CheckStuck() {
    const bool standing = glm::length(pvel) <= kStuckSpeed;
    // One standing step is not enough, as a car may be at rest for a moment; the second in a row
    // asks for the reset.
    if (standing && isStuck) inReset = true;
    isStuck = standing;
}

void NewCarController::Reset() {
    // Keeps the heading but drops pitch and roll, so that the car comes down level.
    Object().SetPose(Object().Position() + kUp * kResetLift, AngleAxis(Object().Euler().y, kUp));
    rigidBody->velocity = -kUp;
    inReset = isStuck = false;
}

}  // namespace skidline
