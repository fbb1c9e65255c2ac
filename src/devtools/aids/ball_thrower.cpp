/*
 * Creates all its balls inactive at the start and reuses them in turn. A new touch casts a ray
 * from the camera, and the next ball is launched to reach the point that was hit.
 */
#include "devtools/aids/ball_thrower.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace skidline::Brev_ADS {

void BallThrower::OnStart() {
    for (int i = 0; i < poolSize; ++i) balls.emplace_back(Instantiate(ballPrefab))->SetActive(false);
}

void BallThrower::OnFrame() {
    const std::vector<Touch>& touches = Input::Current().Touches();
    if (!touches.empty() && touches.front().phase == Touch::Phase::Began) ThrowAt(touches.front().position);
}

void BallThrower::ThrowAt(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 start = camera->Object().Position();
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenToRay(pixel), camera->farPlane);
    if (!hit) return Log::Info("No collider was hit by the ray.");

    SceneObject& ball = *balls.at(poolIndex);
    // With 10 balls, index 9 is followed by 0.
    poolIndex = (poolIndex + 1) % balls.size();
    ball.SetPose(start, Quat());
    ball.SetActive(true);

    auto* body = ball.Get<RigidBody>();
    if (!body) return Log::Error("The ball template must carry a rigid body");
    // A reused ball would otherwise keep the spin of its last flight.
    body->angularVelocity = Vec3(0);
    // Solves hit = start + v*t + g*t*t/2 for v, so the flight time must not be zero. With t = 1, a
    // target 20 ahead and gravity of 10 downwards, v is 20 ahead and 5 up.
    body->velocity = (hit->point - start - 0.5f * Physics::kGravity * flightTime * flightTime) / flightTime;
}

}  // namespace skidline::Brev_ADS
