#pragma once

#include <span>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/internal/contacts.h"

class btRigidBody;

namespace skidline::physics {

/// A point where two shapes meet, as the solver takes it.
struct RowPoint {
    btVector3 normal;   ///< From the second shape toward the first.
    btScalar gap;       ///< Negative where they overlap.
    btScalar friction;  ///< Of the pair.
    btScalar bounciness;
    btVector3 fromA, fromB;  ///< From each centre of mass to the point on its shape; unread for a fixed side.
};

/// Sets up a point's contact row as Bullet's solver does, to the bit, for settings that do not start from
/// last step's impulses. Leaves the row's bodies, its point and its friction index to the caller.
void SetUpContactRow(btSolverConstraint& row, const btSolverBody& a, const btSolverBody& b,
                     const RowPoint& point, const btContactSolverInfo& settings);
/// The same for the row of a point's friction, for settings with one direction of friction and no friction
/// of rolling or turning, and shapes without friction that differs by direction: across the sliding, or
/// where the point does not slide, along the plane.
void SetUpFrictionRow(btSolverConstraint& row, const btSolverBody& a, const btSolverBody& b,
                      const RowPoint& point, const btContactSolverInfo& settings);

/// One pass over a contact row, as Bullet's own solver makes it, to the bit: the same arithmetic in the same
/// order, less the terms of a side that is fixed: the road, a wall, a static prop. A fixed body never moves
/// and Bullet sets its side of a contact or friction row to zeros, so each of its terms is exactly +0 (the
/// row's other side is movable, so its weight is positive), and subtracting +0 changes no bit; yet most rows
/// are a wheel's on the road, and they are the main work of the iterations. Returns the row's residual.
float SolveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// The same for a friction row, which has an upper limit too,
float SolveFrictionRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// and for a contact row in a pass that undoes overlap by moving.
float PushContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);

/// A pair's contacts, as the solver takes them.
struct Batch {
    btRigidBody* a;
    btRigidBody* b;
    std::span<Contact> contacts;
    btScalar friction, bounciness;
};

/// Bullet's solver, with the contact and friction rows set up and solved as Bullet does, to the bit, but
/// straight from the contacts, and spared the rows that can do nothing. Each contact gets its impulse.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// The contacts of the group that is solved next, in the order of its pairs. Settings never start from
    /// last step's impulses.
    std::span<const Batch> batches;

private:
    /// A pass of Bullet's over the rows: the same rows in the same order, for the modes set here, with the
    /// contact and friction rows solved in place, where Bullet calls its own solvers through pointers.
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount,
                                  btTypedConstraint** joints, int jointCount,
                                  const btContactSolverInfo& settings, btIDebugDraw* drawer) override;
    /// Bullet's passes that undo overlap by moving, as it makes them, with the rows pushed in place. A row
    /// without overlap to undo pushes nothing and adds a residual of zero, so the passes leave it out; most
    /// rows are of that kind.
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int bodyCount,
                                                       btPersistentManifold** manifolds, int manifoldCount,
                                                       btTypedConstraint** joints, int jointCount,
                                                       const btContactSolverInfo& settings,
                                                       btIDebugDraw* drawer) override;
    /// Bullet gives each contact point a row for friction, also where the shapes have none. Such a row only
    /// ever applies a zero impulse, yet costs as much as any other to set up and in each iteration; cars are
    /// frictionless, so most rows are of that kind. So the rows are set up here, as Bullet sets up those of
    /// its manifolds, less those rows, but straight from the contacts, which each contact row points back at.
    void convertContacts(btPersistentManifold** manifolds, int count,
                         const btContactSolverInfo& settings) override;
    /// Takes up the group's bodies as Bullet does, to the bit, with each movable one's solver body made in
    /// place, where Bullet makes it through two calls; bodies that nothing moves go Bullet's way. A group
    /// with a body that asks for forces of spinning, which ours never do, goes Bullet's way whole.
    void convertBodies(btCollisionObject** bodies, int count, const btContactSolverInfo& settings) override;
    /// Without warm starting Bullet hands no impulses back, so that is done here, before it clears its rows.
    /// It would also read each point's friction row, which may be gone.
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& settings) override;

    std::vector<const btSolverConstraint*> overlapping;  ///< The contact rows that undo overlap, in order.
};

}  // namespace skidline::physics
