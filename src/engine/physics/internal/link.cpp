/*
 * Turns a joint into a Bullet constraint for the solver, and can pull the joint's own body back
 * when it strays too far. `Resolve` must come first: it finds the bodies and stores the joint's
 * frame once in the axes of each. `MakeConstraint` and `Project` bring both stored frames back
 * into the world, where the gap between them shows how far the joint has come apart.
 */
#include "engine/physics/internal/link.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/simulation.h"

namespace skidline::physics {
namespace {

using Motion = ConfigurableJoint::Motion;

Pose InWorld(const Body* body, const Pose& local) {
    if (!body) return local;
    return {body->pose.position + body->pose.rotation * local.position, body->pose.rotation * local.rotation};
}

Pose InAxesOf(const Pose& frame, const Pose& world) {
    const Quat inverse = glm::conjugate(frame.rotation);
    return {inverse * (world.position - frame.position), inverse * world.rotation};
}

btTransform FrameFor(const btRigidBody& proxy, const Pose& world) {
    return proxy.getWorldTransform().inverseTimes(ToBullet(world.position, world.rotation));
}

/// Along x, y and z, then about them.
std::array<Motion, 6> MotionsOf(const ConfigurableJoint& joint) {
    return {joint.xMotion,        joint.yMotion,        joint.zMotion,
            joint.angularXMotion, joint.angularYMotion, joint.angularZMotion};
}

void Configure(btGeneric6DofSpring2Constraint& constraint, const ConfigurableJoint& joint) {
    // A negative travel would put the lower limit above the upper, which Bullet reads as a free
    // axis, hence the floor at 0. A limit of 0.5 with a contact distance of 0.1 leaves 0.4 each
    // way.
    const float travel = std::max(joint.linearLimit.limit - joint.linearLimit.contactDistance, 0.0f);
    int axis = 0;
    for (const Motion motion : MotionsOf(joint)) {
        const bool linear = axis < 3;
        const float limit = motion == Motion::Locked ? 0 : linear ? travel : joint.angularLimit * kDegToRad;
        if (motion == Motion::Free)
            constraint.setLimit(axis, 1, -1);
        else
            constraint.setLimit(axis, -limit, limit);
        if (linear && motion != Motion::Locked) {
            constraint.setBounce(axis, joint.linearLimit.bounciness);
            constraint.enableSpring(axis, joint.spring > 0);
            constraint.setStiffness(axis, joint.spring);
            constraint.setDamping(axis, joint.damper);
        }
        ++axis;
    }
}

}  // namespace

void Link::Resolve() {
    const SceneObject& object = joint->Object();
    own = Simulation::BodyOf(object.Get<RigidBody>());
    other = Simulation::BodyOf(joint->connectedBody);
    if (joint->IsBeingDestroyed() || (joint->connectedBody && !other)) own = nullptr;
    // The frames are kept from the first step that has its bodies; taken again later, any drift
    // would become the new rest place.
    if (!own || inOwn) return;

    // Bullet's hinge turns about its frame's z axis.
    const auto* hinge = dynamic_cast<const HingeJoint*>(joint);
    inOwn = {joint->anchor * object.WorldScale(), hinge ? Quat(kForward, Normalized(hinge->axis)) : Quat()};
    inOther = InAxesOf(other ? other->pose : Pose(), InWorld(own, *inOwn));
}

std::unique_ptr<btTypedConstraint> Link::MakeConstraint(btRigidBody& ownProxy,
                                                        btRigidBody& otherProxy) const {
    // Needs a `Resolve` that left `own` set, as `inOwn` is empty before that.
    const btTransform ownFrame = FrameFor(ownProxy, InWorld(own, *inOwn));
    const btTransform otherFrame = FrameFor(otherProxy, InWorld(other, inOther));
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(joint)) {
        auto constraint = std::make_unique<btHingeConstraint>(ownProxy, otherProxy, ownFrame, otherFrame);
        if (hinge->useLimits) constraint->setLimit(hinge->minAngle * kDegToRad, hinge->maxAngle * kDegToRad);
        return constraint;
    }
    // The other body goes first, so that the limits are measured along its frame's axes, as
    // `Project` measures them.
    auto constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(otherProxy, ownProxy, otherFrame, ownFrame);
    if (const auto* free = dynamic_cast<const ConfigurableJoint*>(joint)) Configure(*constraint, *free);
    return constraint;
}

void Link::Project() const {
    const auto* free = dynamic_cast<const ConfigurableJoint*>(joint);
    if (!own || !free || free->projectionMode == ConfigurableJoint::Projection::None) return;
    const std::array motions = MotionsOf(*free);
    const Pose rest = InWorld(other, inOther);

    const bool turnLocked = std::ranges::count(std::span(motions).last<3>(), Motion::Locked) == 3;
    // A rotation and its negative are the same turn, hence the absolute value; the cap at 1 keeps
    // rounding from making `acos` give NaN. A dot of 0.9962 is a twist of about 10 degrees.
    const float twist = 2 * std::acos(std::min(std::abs(glm::dot(rest.rotation, own->pose.rotation)), 1.0f));
    if (turnLocked && twist > free->projectionAngle * kDegToRad) own->pose.rotation = rest.rotation;

    // Measured after the turn above, since that moves the anchor of a body held away from its
    // centre. A locked axis keeps its whole offset, a limited one only what lies past the limit:
    // 0.8 against 0.5 leaves 0.3.
    Vec3 excess = InAxesOf(rest, InWorld(own, *inOwn)).position;
    for (int axis = 0; axis < 3; ++axis) {
        const float limit = motions[axis] == Motion::Limited ? free->linearLimit.limit : 0;
        excess[axis] = motions[axis] == Motion::Free ? 0 : MoveTowards(excess[axis], 0, limit);
    }
    // The projection distance is left uncorrected: an excess of 0.3 with a distance of 0.1 moves
    // the body by 0.2.
    own->pose.position -= rest.rotation * MoveTowards(excess, {}, free->projectionDistance);
}

}  // namespace skidline::physics
