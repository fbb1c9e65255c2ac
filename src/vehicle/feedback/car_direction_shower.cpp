/*
 * Runs two sequences in turn, one that points the arrow while the car is on the ground and one
 * that fades it in the air, each ending by itself when isGrounded changes.
 */
#include "vehicle/feedback/car_direction_shower.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kGroundedAlpha = 0.1f;
constexpr float kFullTouchDegrees = 30;
constexpr float kSecondsBetweenTurns = 0.01f;
constexpr float kFadeStep = 0.01f;
constexpr float kSecondsBetweenFadeSteps = 0.1f;

}  // namespace

void CarDirectionShower::OnStart() {
    playerController = Object().GetInParent<DriftController>();
    directionArrow = directionArrowGameobjet;
}

void CarDirectionShower::OnLateFrame() {
    if (playerController->isGrounded) {
        if (!rotatingArrow) rotatingArrow = StartSequence(RotateArrow());
    } else if (!fadeArrow) {
        fadeArrow = StartSequence(FadeArrow());
    }
}

Sequence CarDirectionShower::RotateArrow() {
    arrowImage->material.baseColor.a = kGroundedAlpha;
    while (playerController->isGrounded) {
        // A touch of 0.5 turns the arrow by 15 degrees.
        directionArrow->SetLocalRotation(
            AngleAxis(playerController->directionTouch * kFullTouchDegrees, kUp));
        co_await Seconds(kSecondsBetweenTurns);
    }
}

Sequence CarDirectionShower::FadeArrow() {
    float alpha = arrowImage->material.baseColor.a;
    while (!playerController->isGrounded) {
        alpha -= kFadeStep;
        // From 0.1 the alpha reaches 0 at the tenth step, after about a second; the count then
        // runs on below zero, hence the clamp.
        arrowImage->material.baseColor.a = Clamp01(alpha);
        co_await Seconds(kSecondsBetweenFadeSteps);
    }
}

}  // namespace skidline
