#include "engine/physics/internal/solver.h"

#include <deque>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/scene/time.h"

namespace skidline::physics {
namespace {

/// With four, a fast box that meets a wall squarely stops up to 8 cm short of it.
constexpr int kIterations = 5;
/// For the bodies whose contacts may be solved roughly. With one, a box thrown at a wall at 50 m/s goes 20 cm
/// into it; with two, 4 cm (2.5 with five), and one that meets a wall squarely at 70 m/s comes off it at
/// about 2 % of its speed (0.4 % with five).
constexpr int kRoughIterations = 2;
/// Shapes that appear inside each other part as if they overlapped by no more than this.
constexpr float kDeepestOverlap = 0.5f;
constexpr float kSlowestBounce = 2;

btContactSolverInfo Settings(int iterations) {
    btContactSolverInfo settings;
    settings.m_timeStep = Time::kFixedStep;
    settings.m_numIterations = iterations;
    settings.m_leastSquaresResidualThreshold = 1e-6f;
    // No warm starting: the contacts are found afresh each step, so there is never an impulse to start from.
    // One direction of friction. `ContactSolver` sets up its rows for this mode.
    settings.m_solverMode = SOLVER_SIMD;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
    // Overlap is undone by moving, never by speed, which would toss a car into the air.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.4f;
    settings.m_erp = 0.5f;
    return settings;
}

/// How fast a row's two points are approaching on account of one side's changes of velocity so far.
btScalar ApproachOf(btSolverBody& body, const btVector3& normal, const btVector3& turn) {
    return normal.dot(body.internalGetDeltaLinearVelocity()) +
           turn.dot(body.internalGetDeltaAngularVelocity());
}

/// `SolveContactRow`, or `SolveFrictionRow` when `capped`, made inline: a pass calls it for every such row.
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
    a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
    b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
    return static_cast<btScalar>(impulse * (1. / row.m_jacDiagABInv));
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

/// A pair's contacts, as the solver takes them.
struct Batch {
    btRigidBody* a;
    btRigidBody* b;
    std::span<Contact> contacts;
    btScalar friction, bounciness;
};

/// Bullet's solver, spared the rows that can do nothing.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// The contacts of the group that is solved next. Settings never start from last step's impulses.
    std::span<const Batch> batches;

private:
    /// A pass of Bullet's over the rows: the same rows in the same order, for the modes set here, with the
    /// contact and friction rows solved in place, where Bullet calls its own solvers through pointers.
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount,
                                  btTypedConstraint** joints, int jointCount,
                                  const btContactSolverInfo& settings, btIDebugDraw* drawer) override {
        if (settings.m_solverMode &
            (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) {
            return btSequentialImpulseConstraintSolver::solveSingleIteration(
                iteration, bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, settings, drawer);
        }
        btScalar residual = 0;
        auto solved = [&](btScalar rowResidual) { residual = btMax(residual, rowResidual * rowResidual); };
        auto bodyA = [&](const btSolverConstraint& row) -> btSolverBody& {
            return m_tmpSolverBodyPool[row.m_solverBodyIdA];
        };
        auto bodyB = [&](const btSolverConstraint& row) -> btSolverBody& {
            return m_tmpSolverBodyPool[row.m_solverBodyIdB];
        };

        for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
            btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[i]];
            if (iteration < row.m_overrideNumSolverIterations)
                solved(resolveSingleConstraintRowGeneric(bodyA(row), bodyB(row), row));
        }
        if (iteration >= settings.m_numIterations) return residual;

        for (btTypedConstraint* joint : std::span(joints, jointCount)) {
            if (!joint->isEnabled()) continue;
            const int a = getOrInitSolverBody(joint->getRigidBodyA(), settings.m_timeStep);
            const int b = getOrInitSolverBody(joint->getRigidBodyB(), settings.m_timeStep);
            joint->solveConstraintObsolete(m_tmpSolverBodyPool[a], m_tmpSolverBodyPool[b],
                                           settings.m_timeStep);
        }
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
            solved(SolveRow<false>(bodyA(row), bodyB(row), row));
        }
        for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
            btSolverConstraint& row =
                m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[i]];
            const btScalar pressing = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
            if (pressing > btScalar(0)) {
                row.m_lowerLimit = -(row.m_friction * pressing);
                row.m_upperLimit = row.m_friction * pressing;
                solved(SolveRow<true>(bodyA(row), bodyB(row), row));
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

    /// Bullet's passes that undo overlap by moving, as it makes them, with the rows pushed in place. A row
    /// without overlap to undo pushes nothing and adds a residual of zero, so the passes leave it out; most
    /// rows are of that kind.
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** /*bodies*/, int /*bodyCount*/,
                                                       btPersistentManifold** /*manifolds*/,
                                                       int /*manifoldCount*/, btTypedConstraint** /*joints*/,
                                                       int /*jointCount*/,
                                                       const btContactSolverInfo& settings,
                                                       btIDebugDraw* /*drawer*/) override {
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
            if (residual <= settings.m_leastSquaresResidualThreshold ||
                iteration >= settings.m_numIterations - 1)
                break;
        }
    }

    std::vector<const btSolverConstraint*>
        overlapping;  ///< The contact rows that undo overlap, in their order.

    /// Bullet gives each contact point a row for friction, also where the shapes have none. Such a row only
    /// ever applies a zero impulse, yet costs as much as any other to set up and in each iteration; cars are
    /// frictionless, so most rows are of that kind. So the rows are set up here, as Bullet sets up those of
    /// its manifolds, less those rows, but straight from the contacts, which each contact row points back at.
    void convertContacts(btPersistentManifold** /*manifolds*/, int /*count*/,
                         const btContactSolverInfo& settings) override {
        for (const Batch& batch : batches) Convert(batch, settings);
    }

    void Convert(const Batch& batch, const btContactSolverInfo& settings) {
        const int idA = getOrInitSolverBody(*batch.a, settings.m_timeStep);
        const int idB = getOrInitSolverBody(*batch.b, settings.m_timeStep);
        const btSolverBody &a = m_tmpSolverBodyPool[idA], &b = m_tmpSolverBodyPool[idB];
        if (a.m_invMass.fuzzyZero() && b.m_invMass.fuzzyZero()) {
            for (Contact& contact : batch.contacts) contact.impulse = 0;
            return;
        }
        const btVector3 &centreA = batch.a->getWorldTransform().getOrigin(),
                        &centreB = batch.b->getWorldTransform().getOrigin();
        for (Contact& contact : batch.contacts) {
            const RowPoint point{ToBullet(contact.normal),
                                 std::max(contact.gap, -kDeepestOverlap),
                                 batch.friction,
                                 batch.bounciness,
                                 ToBullet(contact.point) - centreA,
                                 ToBullet(contact.point - contact.normal * contact.gap) - centreB};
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

    /// Without warm starting Bullet hands no impulses back, so that is done here, before it clears its rows.
    /// It would also read each point's friction row, which may be gone.
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& settings) override {
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
            static_cast<Contact*>(row.m_originalContactPoint)->impulse = row.m_appliedImpulse;
        }
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, settings);
    }
};

}  // namespace

void SetUpContactRow(btSolverConstraint& row, const btSolverBody& a, const btSolverBody& b,
                     const RowPoint& point, const btContactSolverInfo& settings) {
    const btRigidBody *bodyA = a.m_originalBody, *bodyB = b.m_originalBody;
    const btVector3 &normal = point.normal, &fromA = point.fromA, &fromB = point.fromB;
    const btScalar relaxation = settings.m_sor;
    const btScalar invStep = btScalar(1) / settings.m_timeStep;
    const btScalar cfm = settings.m_globalCfm * invStep;
    const btScalar erp = settings.m_erp2;

    const btVector3 turnA = fromA.cross(normal), turnB = fromB.cross(normal);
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
    const btVector3 velocityA = bodyA ? bodyA->getVelocityInLocalPoint(fromA) : btVector3(0, 0, 0);
    const btVector3 velocityB = bodyB ? bodyB->getVelocityInLocalPoint(fromB) : btVector3(0, 0, 0);
    const btScalar approach = normal.dot(velocityA - velocityB);
    row.m_friction = point.friction;
    // A bounce only from a speed that is worth one.
    btScalar bounce =
        btFabs(approach) < settings.m_restitutionVelocityThreshold ? 0 : point.bounciness * -approach;
    if (bounce <= btScalar(0)) bounce = 0;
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
    return SolveRow<false>(a, b, row);
}

float SolveFrictionRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return SolveRow<true>(a, b, row);
}

float PushContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return PushRow(a, b, row);
}

struct Solver::Bullet {
    /// Bodies and their contacts that are solved together.
    struct Group {
        btContactSolverInfo settings;
        std::vector<btCollisionObject*> proxies;
        std::vector<Batch> batches;  ///< In the order of the pairs.

        void Clear() {
            proxies.clear();
            batches.clear();
        }
    };

    ContactSolver solver;
    btRigidBody world{0, nullptr, nullptr};
    Group together{Settings(kIterations)};
    Group rough{Settings(kRoughIterations)};

    // Pools that only grow, and the part of each that this step uses.
    std::deque<btRigidBody> proxyPool;
    std::vector<btCollisionObject*> proxies;  ///< By body, then the stand-ins.
    std::vector<btRigidBody*> standIns;       ///< By body: a copy that nothing can move, made on demand.
    std::vector<char> solvedRoughly;          ///< By body.

    btRigidBody& AddProxy(const Body& body, bool movable) {
        if (proxies.size() == proxyPool.size()) proxyPool.emplace_back(0, nullptr, nullptr).setFlags(0);
        btRigidBody& proxy = proxyPool[proxies.size()];
        proxy.setWorldArrayIndex(static_cast<int>(proxies.size()));
        proxies.push_back(&proxy);

        const RigidBody& state = body.state;
        const Vec3 center = body.pose.position + body.pose.rotation * body.Center();
        proxy.setWorldTransform(ToBullet(center, body.pose.rotation));
        proxy.setMassProps(movable ? state.mass : 0, ToBullet(movable ? body.Inertia() : Vec3()));
        proxy.setCollisionFlags(movable ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
        proxy.updateInertiaTensor();
        proxy.setLinearVelocity(ToBullet(state.velocity));
        proxy.setAngularVelocity(ToBullet(state.angularVelocity));
        return proxy;
    }

    btRigidBody& ProxyOf(const Body* body, bool movable = true) {
        if (!body) return world;
        if (movable || body->state.isKinematic) return proxyPool[body->index];
        btRigidBody*& standIn = standIns[body->index];
        if (!standIn) standIn = &AddProxy(*body, false);
        return *standIn;
    }

    /// A joint that is solved in this step.
    static bool Holds(const Link& link) {
        return link.own && !link.own->asleep && !link.own->state.isKinematic;
    }

    /// A body that nothing else in its rows can move, as it meets only fixed shapes and stand-ins, is moved
    /// by its own rows alone, and they move nothing else; so they can be solved apart from all others, and
    /// give each body the same impulses in a pass. Together, though, every body is solved for as long as any
    /// has not settled, since Bullet stops its passes only when all rows have. Apart, each group stops at its
    /// own, and those of such bodies that ask for it get fewer passes.
    void FindThoseSolvedRoughly(std::span<Body* const> bodies, std::span<const Pair> pairs,
                                std::span<const Link> links) {
        solvedRoughly.resize(bodies.size());
        for (const Body* body : bodies) {
            solvedRoughly[body->index] = body->state.roughContacts && !body->state.isKinematic;
        }
        for (const Pair& pair : pairs) {
            if (pair.movesA && pair.movesB)
                solvedRoughly[pair.a->body->index] = solvedRoughly[pair.b->body->index] = false;
        }
        for (const Link& link : links) {
            if (!Holds(link)) continue;
            solvedRoughly[link.own->index] = false;
            if (link.other) solvedRoughly[link.other->index] = false;
        }
    }

    Group& GroupOf(const Body& body) { return solvedRoughly[body.index] ? rough : together; }

    void AddContacts(const Pair& pair, std::span<Contact> contacts) {
        btRigidBody &a = ProxyOf(pair.a->body, pair.movesA), &b = ProxyOf(pair.b->body, pair.movesB);
        // One side is moved, and it decides; if both are, neither is solved roughly.
        Group& group = GroupOf(*(pair.movesA ? pair.a : pair.b)->body);
        const Collider &colliderA = pair.a->collider, &colliderB = pair.b->collider;
        group.batches.push_back({&a, &b, contacts, colliderA.friction * colliderB.friction,
                                 std::max(colliderA.bounciness, colliderB.bounciness)});
    }

    /// Stand-ins and kinematic bodies may be in the rows of both groups; nothing moves them in either, and
    /// Bullet takes up those of a group's rows that are not among its bodies.
    void Solve(std::span<const Link> links) {
        std::vector<std::unique_ptr<btTypedConstraint>> owned;
        std::vector<btTypedConstraint*> joints;
        for (const Link& link : links) {
            if (!Holds(link)) continue;
            joints.push_back(
                owned.emplace_back(link.MakeConstraint(ProxyOf(link.own), ProxyOf(link.other))).get());
        }
        SolveGroup(together, joints);
        if (!rough.proxies.empty()) SolveGroup(rough, {});
    }

    void SolveGroup(Group& group, std::span<btTypedConstraint*> joints) {
        solver.batches = group.batches;
        solver.solveGroup(group.proxies.data(), static_cast<int>(group.proxies.size()), nullptr, 0,
                          joints.data(), static_cast<int>(joints.size()), group.settings, nullptr, nullptr);
    }

    void Move(Body& body) {
        const btRigidBody& proxy = proxyPool[body.index];
        RigidBody& state = body.state;
        state.velocity = FromBullet(proxy.getLinearVelocity());
        state.angularVelocity = FromBullet(proxy.getAngularVelocity());
        btTransform moved;
        btTransformUtil::integrateTransform(proxy.getWorldTransform(), proxy.getLinearVelocity(),
                                            proxy.getAngularVelocity(), Time::kFixedStep, moved);
        body.pose.rotation = glm::normalize(FromBullet(moved.getRotation()));
        body.pose.position = FromBullet(moved.getOrigin()) - body.pose.rotation * body.Center();
    }
};

Solver::Solver() : bullet(std::make_unique<Bullet>()) {}
Solver::~Solver() = default;

void Solver::Advance(std::span<Body* const> bodies, PairFinder& pairs, std::span<const Link> links) {
    if (bodies.empty()) return;
    bullet->proxies.clear();
    bullet->together.Clear();
    bullet->rough.Clear();
    bullet->standIns.assign(bodies.size(), nullptr);
    bullet->FindThoseSolvedRoughly(bodies, pairs.solids, links);
    for (const Body* body : bodies) {
        bullet->GroupOf(*body).proxies.push_back(&bullet->AddProxy(*body, !body->state.isKinematic));
    }
    for (const Pair& pair : pairs.solids) {
        bullet->AddContacts(pair, std::span(pairs.contacts).subspan(pair.firstContact, pair.contactCount));
    }

    bullet->Solve(links);
    for (Body* body : bodies) {
        if (!body->state.isKinematic) bullet->Move(*body);
    }
    for (const Link& link : links) link.Project();
}

}  // namespace skidline::physics
