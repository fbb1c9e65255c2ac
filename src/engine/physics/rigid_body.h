#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

namespace physics {
class Simulation;
struct Body;
}  // namespace physics

/// The first two act during the next step, the others at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets the physics move its object, with the colliders at and below it that have no nearer body.
///
/// During a fixed step the object stands at its true pose; during the rest of the frame, at the pose that is
/// drawn. Setting the object's pose at either time moves the body there.
class RigidBody final : public Component {
public:
    float mass = 1;
    float linearDamping = 0;       ///< Per second.
    float angularDamping = 0.05f;  ///< Per second; may exceed 1.
    Vec3 centerOfMass;     ///< In the object's axes, unscaled. Zero means the middle of its colliders.
    Vec3 inertiaScale{1};  ///< Multiplies its reluctance to turn about its own axes.
    float maxAngularVelocity = 20;  ///< Radians a second.
    bool useGravity = true;
    bool isKinematic = false;  ///< Follows its object instead, and pushes others aside.
    bool interpolate = true;
    /// Its contacts get fewer passes of the solver while it meets only what is fixed or what it yields to,
    /// and no joint holds it: for small loose things, which need not come to rest as exactly as a car.
    bool roughContacts = false;

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second, about world axes.

    /// The centre of mass in force, in the object's axes.
    Vec3 LocalCenter() const;
    Vec3 WorldCenter() const;
    /// About the object's axes: that of the box around its solid colliders.
    Vec3 Inertia() const;
    Vec3 VelocityAt(Vec3 worldPoint) const;
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// About the object's own axes.
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class physics::Simulation;
    friend struct physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void Measure() const;

    physics::Body* simulated = nullptr;  ///< While enabled.
    Vec3 pendingForce, pendingTorque;    ///< As the changes of velocity that the next step brings.
};

}  // namespace skidline
