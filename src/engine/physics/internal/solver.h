#pragma once

#include <memory>
#include <span>

#include "engine/physics/internal/link.h"
#include "engine/physics/internal/pair_finder.h"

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
