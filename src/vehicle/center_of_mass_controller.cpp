/*
 * Switches the centre of mass between two markers and adds forces to suit. Once the race has
 * started, each physics step adds downward acceleration and, on the ground, shifts the centre with
 * the steering. Touching the righting layer while off the ground selects the air marker and may
 * add a turning acceleration.
 */
#include "vehicle/center_of_mass_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/layers.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kGroundedGravityFactor = 1.5f;
constexpr float kRollBySteering = 10;

bool IsNoseLevel(float pitch) {
    // Pitch runs from 0 to 360, so 320 means -40: the accepted range is -40 to 25 degrees.
    return pitch <= 25 || pitch >= 320;
}

}  // namespace

void CenterOfMassController::OnStart() {
    carRigidbody = Object().Require<RigidBody>();
    carController = Object().Require<DriftController>();
    PlaceCenter(carCenterOfMassOnWheels->LocalPosition());
}

void CenterOfMassController::OnFixedStep() {
    // Its pitch is read seldom, when the car is righted, and then worked out from this.
    stepRotation = Object().LocalRotation();
    if (!carController->isRaceStarted) return;

    Vec3 center = carCenterOfMassOnWheels->LocalPosition();
    float gravity = localGravity;
    if (carController->isGrounded) {
        gravity *= kGroundedGravityFactor;
        // With `inTurn` at 1 and the default divisor of 1.5, the centre moves about 0.67 toward
        // negative x.
        center.x -= carController->inTurn / carStabilityInTurn;
    }
    carRigidbody->AddForce(-kUp * gravity, ForceMode::Acceleration);
    PlaceCenter(center);
}

void CenterOfMassController::OnCollisionStay(const Collision& touch) {
    if (!carController) return;  // Touched before it started.
    if (touch.other->Object().Layer() != Layers::kRighting || carController->isGrounded) {
        PlaceCenter(carCenterOfMassOnWheels->LocalPosition());
        return;
    }
    PlaceCenter(carCenterOfMassInAir->LocalPosition());
    const float localRotation = PitchOf(stepRotation);  // 0 to 360.
    if (!IsNoseLevel(localRotation)) return;
    const Quat q = Object().LocalRotation();
    carRigidbody->AddRelativeTorque({q.x, q.y, q.z - kRollBySteering * carController->inTurn},
                                    ForceMode::Acceleration);
}

void CenterOfMassController::PlaceCenter(Vec3 localPosition) {
    // The scale is applied by hand: a marker at y -0.5 on a car scaled by 2 gives -1.
    carRigidbody->centerOfMass = localPosition * Object().LocalScale();
}

}  // namespace skidline
