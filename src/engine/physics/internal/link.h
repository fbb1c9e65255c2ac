#pragma once

#include <memory>

#include "engine/physics/internal/body.h"
#include "engine/physics/joints.h"

class btRigidBody;
class btTypedConstraint;

namespace skidline::physics {

/// An enabled joint, as the physics holds it.
struct Link {
    explicit Link(Joint& source) : joint(&source) {}

    Joint* joint;
    Body* own = nullptr;
    Body* other = nullptr;  ///< Null for the world.

    /// Finds the bodies for this step; `own` stays null while one is missing.
    void Resolve();
    bool Ties(const Body& a, const Body& b) const {
        return (own == &a && other == &b) || (own == &b && other == &a);
    }
    /// Made anew for each step, since centres of mass and the joint's fields may change at any time.
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& ownProxy, btRigidBody& otherProxy) const;
    /// Puts a torn body back, if the joint asks for that.
    void Project() const;

private:
    /// The joint's frame in each object's axes; taken at its first step.
    std::optional<Pose> inOwn;
    Pose inOther;
};

}  // namespace skidline::physics
