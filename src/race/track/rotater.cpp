/*
 * Turns its objects on every fixed step, either by torque on their rigid bodies or by setting
 * their rotation directly. The torque path uses the bodies that `OnStart` collected, so
 * `physicsRotation` has to be set before then.
 */
#include "race/track/rotater.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace skidline {

void Rotater::OnStart() {
    if (!physicsRotation) return;
    for (const Ref<SceneObject>& spinner : objsToRotate)
        objsPhysics.emplace_back(spinner->Require<RigidBody>());
}

void Rotater::OnFixedStep() {
    if (physicsRotation) {
        for (const Ref<RigidBody>& body : objsPhysics)
            body->AddRelativeTorque(rotationSpeed, ForceMode::Acceleration);
        return;
    }
    const Vec3 degrees = rotationSpeed * Time::Delta();
    if (!SameBits(degrees, turnDegrees)) {
        // The same every step, and three sines and cosines to work out.
        turnDegrees = degrees;
        // At 120 degrees/s and a step of 0.02 s, this is a turn of 2.4 degrees.
        turn = FromEuler(degrees);
    }
    for (const Ref<SceneObject>& spinner : objsToRotate) {
        // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
        // errors from building up.
        spinner->SetLocalRotation(glm::normalize(spinner->LocalRotation() * turn));
    }
}

}  // namespace skidline
