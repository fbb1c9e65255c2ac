/*
 * Moves chasing cameras and blends the view between them. In the cameras phase the rig advances
 * each enabled camera, picks one by priority and puts its own object at that camera's pose plus an
 * offset that fades out. A camera remembers its target's last position and heading and how far it
 * lags behind them. `Chase` updates that memory, `Reset` clears the lags, and the pose is then
 * built from it, so no lag is computed from the camera's own pose.
 */
#include "engine/render/follow_camera.h"

#include "engine/render/camera.h"
#include "engine/render/teleport.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

constexpr float kWidestSwing = 75;    // Degrees by which the heading may trail.
constexpr float kSteepestPitch = 25;  // Degrees.
constexpr float kMostHeightLag = 0.6f;
constexpr float kMostSurge = 1.1f;
constexpr float kSpeedSmoothing = 0.15f;  // Seconds; takes the jolt out of a crash.

/// How far a follower trails a value that has just moved steadily by `change`. Exact for any frame length,
/// so uneven frames cause no jitter.
float Trail(float lag, float change, float damping, float seconds) {
    // No damping means no lag, and must not reach the division in the exponent. `seconds` must be
    // above 0. A turn of 1.5 degrees in 1/60 s at a damping of 0.26 heads for a lag of 90 * 0.26 =
    // 23.4 degrees.
    if (damping <= 0) return 0;
    const float steadyLag = change / seconds * damping;
    return steadyLag + (lag - steadyLag) * std::exp(-seconds / damping);
}

float Approach(float from, float to, float damping, float seconds) {
    return damping <= 0 ? to : to + (from - to) * std::exp(-seconds / damping);
}

/// Near `value` while that is small, and never beyond the limit.
float SoftLimit(float value, float limit) {
    return limit * std::tanh(value / limit);
}

float HeadingOf(const SceneObject& object) {
    const Vec3 nose = object.Forward();
    return std::atan2(nose.x, nose.z) * kRadToDeg;
}

float PitchOf(const SceneObject& object) {
    // Rounding can push the y of a unit vector past 1, where asin gives NaN. A raised nose is a
    // negative pitch.
    const float degrees = -std::asin(std::clamp(object.Forward().y, -1.0f, 1.0f)) * kRadToDeg;
    return std::clamp(degrees, -kSteepestPitch, kSteepestPitch);
}

}  // namespace

bool FollowCamera::Advance(float seconds) {
    // `followed` is null after `Snap` or a spell without a target, so the next target counts as
    // new.
    const bool jumps =
        follow && (follow.Get() != followed.Get() || IsTeleport(targetPosition, follow->Position(), seconds));
    followed = follow;
    if (jumps) {
        Reset();
    } else if (follow && seconds > 0) {
        Chase(seconds);
    }

    const Quat frame = FromEuler({pitch, targetHeading - SoftLimit(headingLag, kWidestSwing), 0});
    const Vec3 sag = -kUp * SoftLimit(heightLag, kMostHeightLag);
    if (follow) {
        // Positive while the target gains speed, so the camera drops back, and negative under
        // braking, so it closes in. A gain of 10 units/s asks for 0.5 units and gets 0.47.
        const float fallBack = SoftLimit((quickSpeed - slowSpeed) * surge, kMostSurge);
        Object().SetPosition(targetPosition + sag + frame * (followOffset - kForward * fallBack));
    }
    if (lookAt) Object().LookAt(lookAt->Position() + sag / 2.0f + frame * lookOffset);
    return jumps;
}

void FollowCamera::Reset() {
    targetPosition = follow->Position();
    targetHeading = HeadingOf(*follow);
    pitch = PitchOf(*follow) * slopeShare;
    headingLag = heightLag = quickSpeed = slowSpeed = 0;
}

void FollowCamera::Chase(float seconds) {
    const Vec3 moved = follow->Position() - std::exchange(targetPosition, follow->Position());
    // The heading of a car on its side or roof means nothing, so the camera holds its own until it is back.
    const float turned = follow->Up().y > 0.3f ? DeltaAngle(targetHeading, HeadingOf(*follow)) : 0;
    targetHeading = Repeat(targetHeading + turned, 360);

    // Once a car is back on its wheels, the whole turn it missed arrives in one step. Damping puts
    // nearly all of it into the lag (60 degrees in 1/60 s add 58), so the view swings round
    // instead of jumping.
    headingLag = Trail(headingLag, turned, damping.heading, seconds);
    heightLag = Trail(heightLag, moved.y, damping.height, seconds);
    pitch = Approach(pitch, PitchOf(*follow) * slopeShare, damping.slope, seconds);
    quickSpeed = Approach(quickSpeed, glm::length(moved) / seconds, kSpeedSmoothing, seconds);
    slowSpeed = Approach(slowSpeed, quickSpeed, damping.speed, seconds);
}

struct CameraRig::Updater {
    Updater() {
        World::Current().OnPhase(Phase::Cameras, [] {
            CameraRig* rig = Find<CameraRig>();
            if (rig && rig->IsEnabled()) rig->Advance(Time::Delta());
        });
    }
};

void CameraRig::OnCreate() {
    World::Current().Local<Updater>();
}

void CameraRig::Advance(float seconds) {
    FollowCamera* best = nullptr;
    bool bestJumped = false;
    FindAll(cameras);
    for (FollowCamera* each : cameras) {
        if (!each->IsEnabled()) continue;
        // Cameras that are not shown advance too, so that a switch finds their lags up to date.
        const bool jumped = each->Advance(seconds);
        // On a tie the live camera wins, or else the first one listed, so equal priorities do not
        // make the view flip.
        if (!best || each->priority > best->priority || (each->priority == best->priority && each == live)) {
            best = each;
            bestJumped = jumped;
        }
    }
    if (!best) return;

    // Counts down before `BlendTo`, so that a blend starting in this frame shows its full offset.
    blendLeft = blendSeconds > 0 ? std::max(0.0f, blendLeft - seconds / blendSeconds) : 0;
    if (best != live) BlendTo(*best);
    if (bestJumped) blendLeft = 0;

    const Viewpoint view = Blended();
    Object().SetPose(view.position, LookRotation(view.rotation * kForward));
    if (Camera* camera = Object().Get<Camera>()) camera->fieldOfView = view.fieldOfView;
}

void CameraRig::BlendTo(FollowCamera& next) {
    if (live && live->IsActiveAndEnabled()) {
        // Must be read while `live` is still the outgoing camera. It includes what is left of an
        // unfinished blend, so interrupting one causes no jump.
        const Viewpoint from = Blended();
        blendOffset = {from.position - next.Object().Position(),
                       from.rotation * glm::conjugate(next.Object().Rotation()),
                       from.fieldOfView - next.fieldOfView};
        blendLeft = 1;
    } else {
        blendLeft = 0;
    }
    live = next;
}

CameraRig::Viewpoint CameraRig::Blended() const {
    // Eases both ends: with a quarter of the blend left, 0.16 of the offset remains.
    const float share = glm::smoothstep(0.0f, 1.0f, blendLeft);
    return {live->Object().Position() + blendOffset.position * share,
            glm::slerp(Quat(), blendOffset.rotation, share) * live->Object().Rotation(),
            live->fieldOfView + blendOffset.fieldOfView * share};
}

}  // namespace skidline
