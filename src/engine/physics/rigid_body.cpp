/*
 * Turns forces and torques into changes of velocity, and answers questions about mass from the
 * simulated body. Lasting modes gather in the pending fields for the next step, while the others
 * change the velocities at once. Answers that rest on the colliders go through `Measure` first, so
 * they reflect colliders that were still waiting to be filed.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/simulation.h"
#include "engine/scene/time.h"

namespace skidline {
namespace {

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

bool LastsOneStep(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

}  // namespace

void RigidBody::OnEnable() {
    physics::Simulation::Current().Add(*this);
}

void RigidBody::OnDisable() {
    physics::Simulation::Current().Remove(*this);
}

void RigidBody::Measure() const {
    if (!simulated) return;
    // Waiting shapes must be filed first, or the measurement would miss them.
    physics::Simulation::Current().FileShapes();
    simulated->Measure();
}

Vec3 RigidBody::LocalCenter() const {
    // A centre set by hand needs no measuring. A disabled body with none set gets zero, its
    // object's origin.
    if (centerOfMass != Vec3() || !simulated) return centerOfMass;
    Measure();
    return simulated->Center();
}

Vec3 RigidBody::WorldCenter() const {
    return Object().Position() + Object().ToWorldDirection(LocalCenter());
}

Vec3 RigidBody::Inertia() const {
    Measure();
    return simulated ? simulated->Inertia() : Vec3(1) * inertiaScale * mass;
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
    return velocity + glm::cross(angularVelocity, worldPoint - WorldCenter());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // A force of 10 on a mass of 2 gives 5: per second for `Force`, at once for `Impulse`.
    const Vec3 change = DependsOnMass(mode) ? force / mass : force;
    if (LastsOneStep(mode))
        pendingForce += change * Time::kFixedStep;
    else
        velocity += change;
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    // `AddTorque` gets a mode that divides by inertia, so an acceleration is first multiplied by
    // the mass to make it a force.
    const Vec3 torque = glm::cross(worldPoint - WorldCenter(), DependsOnMass(mode) ? force : force * mass);
    AddTorque(torque, LastsOneStep(mode) ? ForceMode::Force : ForceMode::Impulse);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    // Inertia is known about the object's axes, so the torque is divided there, axis by axis, and
    // turned back.
    if (DependsOnMass(mode))
        torque = Object().ToWorldDirection(Object().ToLocalDirection(torque) / Inertia());
    if (LastsOneStep(mode))
        pendingTorque += torque * Time::kFixedStep;
    else
        angularVelocity += torque;
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Object().ToWorldDirection(torque), mode);
}

}  // namespace skidline
