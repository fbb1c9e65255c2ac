#include "engine/physics/internal/contact_solver.h"

#include <algorithm>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/bullet_math.h"

namespace skidline::physics {
namespace {

/// Shapes that appear inside each other part as if they overlapped by no more than this.
constexpr float kDeepestOverlap = 0.5f;
/// The forces of a spinning body that Bullet may add as it takes the body up.
constexpr int kSpinningForces = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT |
                                BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                                BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;

/// How fast a row's two points are approaching on account of one side's changes of velocity so far.
btScalar ApproachOf(btSolverBody& body, const btVector3& normal, const btVector3& turn) {
    return normal.dot(body.internalGetDeltaLinearVelocity()) +
           turn.dot(body.internalGetDeltaAngularVelocity());
}

/// A row's residual, as Bullet's row solvers give it, from the impulse that a pass gave the row.
btScalar ResidualOf(const btSolverConstraint& row, btScalar impulse) {
    return static_cast<btScalar>(impulse * (1. / row.m_jacDiagABInv));
}

/// `SolveContactRow`, or `SolveFrictionRow` when `capped`, made inline: a pass calls it for every such row.
/// Returns the impulse that the pass gave the row.
///
/// A row that gives no impulse, as one held at a limit where it already was, such as a contact whose points
/// stay apart, moves nothing, so it is not applied. Bullet would add the products of its finite parts and a
/// zero impulse, which are zeros; but a body's changes of velocity start at +0, and a sum that starts at +0
/// never comes to -0, so adding a zero changes none of their bits. About a third of the contact rows that a
/// pass meets are such.
template <bool capped>
[[gnu::always_inline]] inline btScalar SolveRow(btSolverBody& a, btSolverBody& b,
                                                const btSolverConstraint& row) {
    btScalar impulse = row.m_rhs - btScalar(row.m_appliedImpulse) * row.m_cfm;
    if (a.m_originalBody)
        impulse -= ApproachOf(a, row.m_contactNormal1, row.m_relpos1CrossNormal) * row.m_jacDiagABInv;
    if (b.m_originalBody)
        impulse -= ApproachOf(b, row.m_contactNormal2, row.m_relpos2CrossNormal) * row.m_jacDiagABInv;
    const btScalar sum = btScalar(row.m_appliedImpulse) + impulse;
    if (sum < row.m_lowerLimit) {
        impulse = row.m_lowerLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (capped && sum > row.m_upperLimit) {
        impulse = row.m_upperLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = sum;
    }
    if (impulse != 0) {
        a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA,
                               impulse);
        b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB,
                               impulse);
    }
    return impulse;
}

/// How fast a row's two points are being pushed together on account of one side's push so far.
btScalar PushOf(btSolverBody& body, const btVector3& normal, const btVector3& turn) {
    return normal.dot(body.internalGetPushVelocity()) + turn.dot(body.internalGetTurnVelocity());
}

/// As `SolveRow`, for the passes that undo overlap by moving: Bullet's arithmetic in its order, less the
/// terms of a fixed side, which are exactly zero.
[[gnu::always_inline]] inline btScalar PushRow(btSolverBody& a, btSolverBody& b,
                                               const btSolverConstraint& row) {
    btScalar impulse = 0;
    if (row.m_rhsPenetration) {
        impulse = row.m_rhsPenetration - btScalar(row.m_appliedPushImpulse) * row.m_cfm;
        if (a.m_originalBody)
            impulse -= PushOf(a, row.m_contactNormal1, row.m_relpos1CrossNormal) * row.m_jacDiagABInv;
        if (b.m_originalBody)
            impulse -= PushOf(b, row.m_contactNormal2, row.m_relpos2CrossNormal) * row.m_jacDiagABInv;
        const btScalar sum = btScalar(row.m_appliedPushImpulse) + impulse;
        if (sum < row.m_lowerLimit) {
            impulse = row.m_lowerLimit - row.m_appliedPushImpulse;
            row.m_appliedPushImpulse = row.m_lowerLimit;
        } else {
            row.m_appliedPushImpulse = sum;
        }
        a.internalApplyPushImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA,
                                   impulse);
        b.internalApplyPushImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB,
                                   impulse);
    }
    return static_cast<btScalar>(impulse * (1. / row.m_jacDiagABInv));
}

/// How fast a point of a body's is moving along a row's normal, with what the step's forces add to it, as the
/// solver body holds it.
btScalar ClosingOf(const btSolverBody& body, const btVector3& normal, const btVector3& turn) {
    const btVector3 force = body.m_originalBody ? body.m_externalForceImpulse : btVector3(0, 0, 0);
    const btVector3 torque = body.m_originalBody ? body.m_externalTorqueImpulse : btVector3(0, 0, 0);
    return normal.dot(body.m_linearVelocity + force) + turn.dot(body.m_angularVelocity + torque);
}

}  // namespace

btScalar ContactSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                             btPersistentManifold** manifolds, int manifoldCount,
                                             btTypedConstraint** joints, int jointCount,
                                             const btContactSolverInfo& settings, btIDebugDraw* drawer) {
    if (settings.m_solverMode &
        (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, settings, drawer);
    }
    // Unless it shuffles them, Bullet takes the rows in the order of its pools, so they are read straight.
    btScalar residual = 0;
    auto solved = [&](btScalar rowResidual) { residual = btMax(residual, rowResidual * rowResidual); };
    // A row that gave no impulse has a residual of ±0, as its `m_jacDiagABInv` is finite and positive, and
    // the square of that is +0.
    auto solvedRow = [&](const btSolverConstraint& row, btScalar impulse) {
        solved(impulse != 0 ? ResidualOf(row, impulse) : btScalar(0));
    };
    auto bodyA = [&](const btSolverConstraint& row) -> btSolverBody& {
        return m_tmpSolverBodyPool[row.m_solverBodyIdA];
    };
    auto bodyB = [&](const btSolverConstraint& row) -> btSolverBody& {
        return m_tmpSolverBodyPool[row.m_solverBodyIdB];
    };

    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        if (iteration < row.m_overrideNumSolverIterations)
            solved(resolveSingleConstraintRowGeneric(bodyA(row), bodyB(row), row));
    }
    if (iteration >= settings.m_numIterations) return residual;

    for (btTypedConstraint* joint : std::span(joints, jointCount)) {
        if (!joint->isEnabled()) continue;
        const int a = getOrInitSolverBody(joint->getRigidBodyA(), settings.m_timeStep);
        const int b = getOrInitSolverBody(joint->getRigidBodyB(), settings.m_timeStep);
        joint->solveConstraintObsolete(m_tmpSolverBodyPool[a], m_tmpSolverBodyPool[b], settings.m_timeStep);
    }
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
        solvedRow(row, SolveRow<false>(bodyA(row), bodyB(row), row));
    }
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[i];
        const btScalar pressing = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (pressing > btScalar(0)) {
            row.m_lowerLimit = -(row.m_friction * pressing);
            row.m_upperLimit = row.m_friction * pressing;
            solvedRow(row, SolveRow<true>(bodyA(row), bodyB(row), row));
        }
    }
    for (int i = 0; i < m_tmpSolverContactRollingFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactRollingFrictionConstraintPool[i];
        const btScalar pressing = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (pressing > btScalar(0)) {
            btScalar most = row.m_friction * pressing;
            if (most > row.m_friction) most = row.m_friction;
            row.m_lowerLimit = -most;
            row.m_upperLimit = most;
            solved(resolveSingleConstraintRowGeneric(bodyA(row), bodyB(row), row));
        }
    }
    return residual;
}

void ContactSolver::solveGroupCacheFriendlySplitImpulseIterations(
    btCollisionObject** /*bodies*/, int /*bodyCount*/, btPersistentManifold** /*manifolds*/,
    int /*manifoldCount*/, btTypedConstraint** /*joints*/, int /*jointCount*/,
    const btContactSolverInfo& settings, btIDebugDraw* /*drawer*/) {
    if (!settings.m_splitImpulse) return;
    overlapping.clear();
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
        if (row.m_rhsPenetration) overlapping.push_back(&row);
    }
    for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
        btScalar residual = 0;
        for (const btSolverConstraint* row : overlapping) {
            const btScalar rowResidual = PushRow(m_tmpSolverBodyPool[row->m_solverBodyIdA],
                                                 m_tmpSolverBodyPool[row->m_solverBodyIdB], *row);
            residual = btMax(residual, rowResidual * rowResidual);
        }
        if (residual <= settings.m_leastSquaresResidualThreshold || iteration >= settings.m_numIterations - 1)
            break;
    }
}

void ContactSolver::convertBodies(btCollisionObject** bodies, int count,
                                  const btContactSolverInfo& settings) {
    const std::span<btCollisionObject*> group(bodies, count);
    const auto spins = [](const btCollisionObject* object) {
        const btRigidBody* body = btRigidBody::upcast(object);
        return body && (body->getFlags() & kSpinningForces);
    };
    if (std::ranges::any_of(group, spins))
        return btSequentialImpulseConstraintSolver::convertBodies(bodies, count, settings);
    for (btCollisionObject* body : group) body->setCompanionId(-1);
    m_kinematicBodyUniqueIdToSolverBodyTable.resize(0);  // Where Bullet files the bodies that nothing moves.
    m_tmpSolverBodyPool.reserve(count + 1);
    m_tmpSolverBodyPool.resize(0);
    const btScalar step = settings.m_timeStep;
    for (btCollisionObject* object : group) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (!body || body->isStaticOrKinematicObject() || body->getCompanionId() >= 0 ||
            !body->getInvMass()) {
            getOrInitSolverBody(*object, step);
            continue;
        }
        body->setCompanionId(m_tmpSolverBodyPool.size());
        btSolverBody& solved = m_tmpSolverBodyPool.expandNonInitializing();
        solved.internalGetDeltaLinearVelocity().setValue(0, 0, 0);
        solved.internalGetDeltaAngularVelocity().setValue(0, 0, 0);
        solved.internalGetPushVelocity().setValue(0, 0, 0);
        solved.internalGetTurnVelocity().setValue(0, 0, 0);
        solved.m_worldTransform = body->getWorldTransform();
        const btScalar inverseMass = body->getInvMass();
        solved.internalSetInvMass(btVector3(inverseMass, inverseMass, inverseMass) * body->getLinearFactor());
        solved.m_originalBody = body;
        solved.m_angularFactor = body->getAngularFactor();
        solved.m_linearFactor = body->getLinearFactor();
        solved.m_linearVelocity = body->getLinearVelocity();
        solved.m_angularVelocity = body->getAngularVelocity();
        solved.m_externalForceImpulse = body->getTotalForce() * inverseMass * step;
        solved.m_externalTorqueImpulse = body->getTotalTorque() * body->getInvInertiaTensorWorld() * step;
    }
}

void ContactSolver::convertContacts(btPersistentManifold** /*manifolds*/, int /*count*/,
                                    const btContactSolverInfo& settings) {
    // A body keeps the solver body it was first given for the whole set-up, and the pairs of one body, like
    // those against the road, mostly come one after another: so each side keeps its last answer.
    btRigidBody *lastA = nullptr, *lastB = nullptr;
    int idA = -1, idB = -1;
    for (const Batch& batch : batches) {
        if (batch.a != lastA) idA = getOrInitSolverBody(*(lastA = batch.a), settings.m_timeStep);
        if (batch.b != lastB) idB = getOrInitSolverBody(*(lastB = batch.b), settings.m_timeStep);
        const btSolverBody &a = m_tmpSolverBodyPool[idA], &b = m_tmpSolverBodyPool[idB];
        if (a.m_invMass.fuzzyZero() && b.m_invMass.fuzzyZero()) {
            for (Contact& contact : batch.contacts) contact.impulse = 0;
            continue;
        }
        const btVector3 &centreA = batch.a->getWorldTransform().getOrigin(),
                        &centreB = batch.b->getWorldTransform().getOrigin();
        // Most pairs are against the road or a wall, whose side of the rows is zeros, never worked out from
        // where the point is on it.
        const bool fixedB = !b.m_originalBody;
        for (Contact& contact : batch.contacts) {
            const RowPoint point{ToBullet(contact.normal),
                                 std::max(contact.gap, -kDeepestOverlap),
                                 batch.friction,
                                 batch.bounciness,
                                 ToBullet(contact.point) - centreA,
                                 fixedB ? btVector3(0, 0, 0)
                                        : ToBullet(contact.point - contact.normal * contact.gap) - centreB};
            const int index = m_tmpSolverContactConstraintPool.size();
            btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
            row.m_solverBodyIdA = idA;
            row.m_solverBodyIdB = idB;
            row.m_originalContactPoint = &contact;
            SetUpContactRow(row, a, b, point, settings);
            if (batch.friction == 0) {
                row.m_frictionIndex = -1;
                continue;
            }
            row.m_frictionIndex = m_tmpSolverContactFrictionConstraintPool.size();
            btSolverConstraint& rub = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
            rub.m_solverBodyIdA = idA;
            rub.m_solverBodyIdB = idB;
            rub.m_frictionIndex = index;
            SetUpFrictionRow(rub, a, b, point, settings);
        }
    }
}

btScalar ContactSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                                      const btContactSolverInfo& settings) {
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
        static_cast<Contact*>(row.m_originalContactPoint)->impulse = row.m_appliedImpulse;
    }
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, settings);
}

void SetUpContactRow(btSolverConstraint& row, const btSolverBody& a, const btSolverBody& b,
                     const RowPoint& point, const btContactSolverInfo& settings) {
    const btRigidBody *bodyA = a.m_originalBody, *bodyB = b.m_originalBody;
    const btVector3 &normal = point.normal, &fromA = point.fromA, &fromB = point.fromB;
    const btScalar relaxation = settings.m_sor;
    const btScalar invStep = btScalar(1) / settings.m_timeStep;
    const btScalar cfm = settings.m_globalCfm * invStep;
    const btScalar erp = settings.m_erp2;

    const btVector3 turnA = fromA.cross(normal), turnB = bodyB ? fromB.cross(normal) : btVector3(0, 0, 0);
    row.m_angularComponentA =
        bodyA ? bodyA->getInvInertiaTensorWorld() * turnA * bodyA->getAngularFactor() : btVector3(0, 0, 0);
    row.m_angularComponentB =
        bodyB ? bodyB->getInvInertiaTensorWorld() * -turnB * bodyB->getAngularFactor() : btVector3(0, 0, 0);
    btScalar weightA = 0, weightB = 0;
    if (bodyA) weightA = bodyA->getInvMass() + normal.dot(row.m_angularComponentA.cross(fromA));
    if (bodyB) weightB = bodyB->getInvMass() + normal.dot((-row.m_angularComponentB).cross(fromB));
    row.m_jacDiagABInv = relaxation / (weightA + weightB + cfm);

    if (bodyA) {
        row.m_contactNormal1 = normal;
        row.m_relpos1CrossNormal = turnA;
    } else {
        row.m_contactNormal1.setZero();
        row.m_relpos1CrossNormal.setZero();
    }
    if (bodyB) {
        row.m_contactNormal2 = -normal;
        row.m_relpos2CrossNormal = -turnB;
    } else {
        row.m_contactNormal2.setZero();
        row.m_relpos2CrossNormal.setZero();
    }

    const btScalar penetration = point.gap + settings.m_linearSlop;
    row.m_friction = point.friction;
    // A bounce only from a speed that is worth one, and none at all where neither shape bounces, as between
    // most of them: Bullet's product of a bounciness of zero and any finite speed comes to +0 there too.
    btScalar bounce = 0;
    if (point.bounciness != 0) {
        const btVector3 velocityA = bodyA ? bodyA->getVelocityInLocalPoint(fromA) : btVector3(0, 0, 0);
        const btVector3 velocityB = bodyB ? bodyB->getVelocityInLocalPoint(fromB) : btVector3(0, 0, 0);
        const btScalar approach = normal.dot(velocityA - velocityB);
        bounce =
            btFabs(approach) < settings.m_restitutionVelocityThreshold ? 0 : point.bounciness * -approach;
        if (bounce <= btScalar(0)) bounce = 0;
    }
    row.m_appliedImpulse = 0;
    row.m_appliedPushImpulse = 0;

    // Most rows are against the road. A fixed side's part is an exact +0: adding it could only turn the other
    // side's -0 into +0, and the difference from the bounce, which is +0 or more, is the same for either.
    btScalar closing;
    if (!bodyB)
        closing = ClosingOf(a, row.m_contactNormal1, row.m_relpos1CrossNormal);
    else if (!bodyA)
        closing = ClosingOf(b, row.m_contactNormal2, row.m_relpos2CrossNormal);
    else
        closing = ClosingOf(a, row.m_contactNormal1, row.m_relpos1CrossNormal) +
                  ClosingOf(b, row.m_contactNormal2, row.m_relpos2CrossNormal);
    btScalar positionError = 0;
    btScalar velocityError = bounce - closing;
    if (penetration > 0)
        velocityError -= penetration * invStep;  // A gap may close within the step, and no more.
    else
        positionError = -penetration * erp * invStep;
    const btScalar positionImpulse = positionError * row.m_jacDiagABInv;
    const btScalar velocityImpulse = velocityError * row.m_jacDiagABInv;
    if (!settings.m_splitImpulse || penetration > settings.m_splitImpulsePenetrationThreshold) {
        row.m_rhs = positionImpulse + velocityImpulse;
        row.m_rhsPenetration = 0;
    } else {
        row.m_rhs = velocityImpulse;
        row.m_rhsPenetration = positionImpulse;
    }
    row.m_cfm = cfm * row.m_jacDiagABInv;
    row.m_lowerLimit = 0;
    row.m_upperLimit = 1e10f;
}

void SetUpFrictionRow(btSolverConstraint& row, const btSolverBody& a, const btSolverBody& b,
                      const RowPoint& point, const btContactSolverInfo& settings) {
    const btRigidBody *bodyA = a.m_originalBody, *bodyB = b.m_originalBody;
    const btVector3 &normal = point.normal, &fromA = point.fromA, &fromB = point.fromB;

    // Across the sliding, where the point slides.
    btVector3 velocityA, velocityB;
    a.getVelocityInLocalPointNoDelta(fromA, velocityA);
    b.getVelocityInLocalPointNoDelta(fromB, velocityB);
    const btVector3 velocity = velocityA - velocityB;
    btVector3 across = velocity - normal * normal.dot(velocity);
    const btScalar sliding = across.length2();
    if (sliding > SIMD_EPSILON) {
        across *= 1.f / btSqrt(sliding);
    } else {
        btVector3 unused;
        btPlaneSpace1(normal, across, unused);
    }

    row.m_friction = point.friction;
    row.m_originalContactPoint = nullptr;
    row.m_appliedImpulse = 0;
    row.m_appliedPushImpulse = 0;
    if (bodyA) {
        row.m_contactNormal1 = across;
        row.m_relpos1CrossNormal = fromA.cross(row.m_contactNormal1);
        row.m_angularComponentA =
            bodyA->getInvInertiaTensorWorld() * row.m_relpos1CrossNormal * bodyA->getAngularFactor();
    } else {
        row.m_contactNormal1.setZero();
        row.m_relpos1CrossNormal.setZero();
        row.m_angularComponentA.setZero();
    }
    if (bodyB) {
        row.m_contactNormal2 = -across;
        row.m_relpos2CrossNormal = fromB.cross(row.m_contactNormal2);
        row.m_angularComponentB =
            bodyB->getInvInertiaTensorWorld() * row.m_relpos2CrossNormal * bodyB->getAngularFactor();
    } else {
        row.m_contactNormal2.setZero();
        row.m_relpos2CrossNormal.setZero();
        row.m_angularComponentB.setZero();
    }
    btScalar weightA = 0, weightB = 0;
    if (bodyA) weightA = bodyA->getInvMass() + across.dot(row.m_angularComponentA.cross(fromA));
    if (bodyB) weightB = bodyB->getInvMass() + across.dot((-row.m_angularComponentB).cross(fromB));
    row.m_jacDiagABInv = settings.m_sor / (weightA + weightB);

    const btScalar slidingA =
        row.m_contactNormal1.dot(bodyA ? a.m_linearVelocity + a.m_externalForceImpulse : btVector3(0, 0, 0)) +
        row.m_relpos1CrossNormal.dot(bodyA ? a.m_angularVelocity : btVector3(0, 0, 0));
    const btScalar slidingB =
        row.m_contactNormal2.dot(bodyB ? b.m_linearVelocity + b.m_externalForceImpulse : btVector3(0, 0, 0)) +
        row.m_relpos2CrossNormal.dot(bodyB ? b.m_angularVelocity : btVector3(0, 0, 0));
    const btScalar velocityError = btScalar(0) - (slidingA + slidingB);
    row.m_rhs = btScalar(0) + velocityError * row.m_jacDiagABInv;
    row.m_rhsPenetration = 0;
    row.m_cfm = 0;
    row.m_lowerLimit = -row.m_friction;
    row.m_upperLimit = row.m_friction;
}

float SolveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return ResidualOf(row, SolveRow<false>(a, b, row));
}

float SolveFrictionRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return ResidualOf(row, SolveRow<true>(a, b, row));
}

float PushContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return PushRow(a, b, row);
}

}  // namespace skidline::physics
