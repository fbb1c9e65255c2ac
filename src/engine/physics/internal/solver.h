#pragma once

#include <memory>
#include <span>

#include <LinearMath/btVector3.h>

#include "engine/physics/internal/link.h"
#include "engine/physics/internal/pair_finder.h"

struct btContactSolverInfo;
struct btSolverBody;
struct btSolverConstraint;

namespace skidline::physics {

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

/// A point where two shapes meet, as the solver takes it.
struct RowPoint {
    btVector3 normal;   ///< From the second shape toward the first.
    btScalar gap;       ///< Negative where they overlap.
    btScalar friction;  ///< Of the pair.
    btScalar bounciness;
    btVector3 fromA, fromB;  ///< From each centre of mass to the point on its shape.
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

/// Hands a step's bodies, contacts and joints to Bullet, and moves the bodies by the result.
///
/// Bullet keeps nothing from step to step, so a body's mass, centre and colliders can change for free.
class Solver {
public:
    Solver();
    ~Solver();

    /// `bodies` are those awake, each at its `index`.
    void Advance(std::span<Body* const> bodies, PairFinder& pairs, std::span<const Link> links);

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet;
};

}  // namespace skidline::physics
