#include <array>
#include <bit>
#include <deque>
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gtest/gtest.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/contact_solver.h"

namespace skidline::physics {
namespace {

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(const btVector3& a, const btVector3& b) {
    return SameBits(a.x(), b.x()) && SameBits(a.y(), b.y()) && SameBits(a.z(), b.z());
}

/// The row solvers that Bullet's own passes would call, which ours are held to.
struct BulletRows : btSequentialImpulseConstraintSolver {
    btSingleConstraintRowSolver Solve() const { return m_resolveSingleConstraintRowLowerLimit; }
    btSingleConstraintRowSolver Rub() const { return m_resolveSingleConstraintRowGeneric; }
    btSingleConstraintRowSolver Push() const { return m_resolveSplitPenetrationImpulse; }

    /// A body as Bullet sets it up for a step: zero changes of velocity and push, and for none (the road, a
    /// wall), no mass either. Brace-initialising leaves all of it as it was, since Bullet's vectors and its
    /// impulses have constructors that set nothing.
    btSolverBody BodyFor(btRigidBody* original) {
        btSolverBody body;
        initSolverBody(&body, original, 0.02f);
        return body;
    }

    /// Bullet's rows for a point between two bodies: its contact row and its friction row, which Bullet makes
    /// also where there is no friction.
    std::pair<btSolverConstraint, btSolverConstraint> Convert(btManifoldPoint& point, btRigidBody& a,
                                                              btRigidBody& b,
                                                              const btContactSolverInfo& settings) {
        m_tmpSolverBodyPool.resize(0);
        m_tmpSolverContactConstraintPool.resize(0);
        m_tmpSolverContactFrictionConstraintPool.resize(0);
        m_fixedBodyId = -1;
        a.setCompanionId(-1);
        b.setCompanionId(-1);
        btPersistentManifold manifold(&a, &b, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        manifold.setNumContacts(1);
        manifold.getContactPoint(0) = point;
        convertContact(&manifold, settings);
        EXPECT_EQ(m_tmpSolverContactConstraintPool.size(), 1);
        EXPECT_EQ(m_tmpSolverContactFrictionConstraintPool.size(), 1);
        return {m_tmpSolverContactConstraintPool[0], m_tmpSolverContactFrictionConstraintPool[0]};
    }
    const btSolverBody& Body(int id) const { return m_tmpSolverBodyPool[id]; }
};

/// A row with nothing in it, as Bullet's set-up of a contact leaves a fixed side: zeros throughout.
btSolverConstraint EmptyRow() {
    btSolverConstraint row{};
    for (btVector3* v : {&row.m_relpos1CrossNormal, &row.m_contactNormal1, &row.m_relpos2CrossNormal,
                         &row.m_contactNormal2, &row.m_angularComponentA, &row.m_angularComponentB})
        v->setZero();
    row.m_appliedImpulse = row.m_appliedPushImpulse = 0;
    return row;
}

struct Pass {
    const char* what;
    btSingleConstraintRowSolver ours, theirs;
    bool friction = false;  ///< Held between two limits, where a contact row has only a lower one.
};

// Contact rows of a car's wheels on the road and against another body, as a step's passes meet them: the rows
// share their bodies, so each starts from what the ones before it left. Bullet's own row solver does the same
// work on copies, and every float of ours must be the same to the bit.
TEST(ContactRow, IsSolvedAndPushedAsBulletDoesItToTheBit) {
    BulletRows bullet;
    const Pass passes[] = {{"solved", SolveContactRow, bullet.Solve()},
                           {"rubbed", SolveFrictionRow, bullet.Rub(), true},
                           {"pushed", PushContactRow, bullet.Push()}};
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        std::mt19937 dice(7);
        std::uniform_real_distribution<float> any(-1, 1), positive(0.05f, 2);
        auto vector = [&] { return btVector3(any(dice), any(dice), any(dice)); };

        btRigidBody car(1000, nullptr, nullptr), other(500, nullptr, nullptr);
        auto movable = [&](btRigidBody& original) {
            btSolverBody body = bullet.BodyFor(&original);
            body.m_invMass = btVector3(1, 1, 1) * positive(dice);
            body.m_linearFactor = body.m_angularFactor = btVector3(1, 1, 1);
            return body;
        };
        btSolverBody bodies[] = {movable(car), movable(other), bullet.BodyFor(nullptr)};

        std::vector<std::pair<int, int>> sides;
        std::vector<btSolverConstraint> rows;
        for (int i = 0; i < 200; ++i) {
            // A fixed body on either side, or on neither.
            const int a = i % 5 == 4 ? 2 : 0, b = i % 5 >= 3 ? 1 : 2;
            btSolverConstraint row = EmptyRow();
            const btVector3 normal = vector().normalized(), turn = vector();
            if (a != 2) {
                row.m_contactNormal1 = normal;
                row.m_relpos1CrossNormal = turn;
                row.m_angularComponentA = vector();
            }
            if (b != 2) {
                row.m_contactNormal2 = -normal;
                row.m_relpos2CrossNormal = -turn;
                row.m_angularComponentB = vector();
            }
            row.m_jacDiagABInv = positive(dice);
            // The first rows meet bodies that nothing has moved yet, and give them the least of impulses.
            row.m_rhs = i < 4 ? positive(dice) * 1e-9f : any(dice) * 10;
            row.m_rhsPenetration = i % 3 ? any(dice) * 10 : 0;  // Only overlapping points are pushed.
            row.m_cfm = i % 2 ? 0 : positive(dice) * 0.01f;
            row.m_lowerLimit = pass.friction ? -positive(dice) : 0;
            row.m_upperLimit = pass.friction ? -row.m_lowerLimit : 1e10f;
            sides.emplace_back(a, b);
            rows.push_back(row);
        }

        btSolverBody theirBodies[3];
        std::copy(std::begin(bodies), std::end(bodies), theirBodies);
        std::vector<btSolverConstraint> theirRows = rows;
        int held = 0, capped = 0, still = 0;
        for (int round = 0; round < 5; ++round) {
            for (size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "round " << round << ", row " << i);
                const auto [a, b] = sides[i];
                const float residual = pass.ours(bodies[a], bodies[b], rows[i]);
                const float expected = pass.theirs(theirBodies[a], theirBodies[b], theirRows[i]);
                ASSERT_TRUE(SameBits(residual, expected)) << residual << " for " << expected;
                ASSERT_TRUE(SameBits(rows[i].m_appliedImpulse, theirRows[i].m_appliedImpulse));
                ASSERT_TRUE(SameBits(rows[i].m_appliedPushImpulse, theirRows[i].m_appliedPushImpulse));
                const float applied = rows[i].m_appliedImpulse + rows[i].m_appliedPushImpulse;
                held += applied == rows[i].m_lowerLimit;
                capped += applied == rows[i].m_upperLimit;
                still += residual == 0;
            }
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(SameBits(bodies[i].m_deltaLinearVelocity, theirBodies[i].m_deltaLinearVelocity));
            EXPECT_TRUE(SameBits(bodies[i].m_deltaAngularVelocity, theirBodies[i].m_deltaAngularVelocity));
            EXPECT_TRUE(SameBits(bodies[i].m_pushVelocity, theirBodies[i].m_pushVelocity));
            EXPECT_TRUE(SameBits(bodies[i].m_turnVelocity, theirBodies[i].m_turnVelocity));
        }
        EXPECT_TRUE(SameBits(bodies[2].m_deltaLinearVelocity, btVector3(0, 0, 0)));
        EXPECT_TRUE(SameBits(bodies[2].m_pushVelocity, btVector3(0, 0, 0)));
        // Every way out of a row was taken: held at its lower limit, at its upper one, and neither; and held
        // where it already was, with no impulse at all.
        EXPECT_GT(held, 0);
        EXPECT_GT(still, 0);
        EXPECT_EQ(capped > 0, pass.friction);
        EXPECT_LT(held + capped, 5 * static_cast<int>(rows.size()));
    }
}

/// Every float that Bullet's set-up of a contact or friction row writes.
testing::AssertionResult SameRow(const btSolverConstraint& ours, const btSolverConstraint& theirs) {
    const std::pair<const char*, bool> fields[] = {
        {"angular component A", SameBits(ours.m_angularComponentA, theirs.m_angularComponentA)},
        {"angular component B", SameBits(ours.m_angularComponentB, theirs.m_angularComponentB)},
        {"normal 1", SameBits(ours.m_contactNormal1, theirs.m_contactNormal1)},
        {"normal 2", SameBits(ours.m_contactNormal2, theirs.m_contactNormal2)},
        {"turn 1", SameBits(ours.m_relpos1CrossNormal, theirs.m_relpos1CrossNormal)},
        {"turn 2", SameBits(ours.m_relpos2CrossNormal, theirs.m_relpos2CrossNormal)},
        {"weight", SameBits(ours.m_jacDiagABInv, theirs.m_jacDiagABInv)},
        {"friction", SameBits(ours.m_friction, theirs.m_friction)},
        {"impulse", SameBits(ours.m_appliedImpulse, theirs.m_appliedImpulse)},
        {"push impulse", SameBits(ours.m_appliedPushImpulse, theirs.m_appliedPushImpulse)},
        {"rhs", SameBits(ours.m_rhs, theirs.m_rhs)},
        {"rhs of penetration", SameBits(ours.m_rhsPenetration, theirs.m_rhsPenetration)},
        {"cfm", SameBits(ours.m_cfm, theirs.m_cfm)},
        {"lower limit", SameBits(ours.m_lowerLimit, theirs.m_lowerLimit)},
        {"upper limit", SameBits(ours.m_upperLimit, theirs.m_upperLimit)},
    };
    for (const auto& [what, same] : fields) {
        if (!same) return testing::AssertionFailure() << what << " differs";
    }
    return testing::AssertionSuccess();
}

btContactSolverInfo StepSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = 0.02f;
    settings.m_solverMode = SOLVER_SIMD;
    settings.m_restitutionVelocityThreshold = 2;
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.4f;
    settings.m_erp = 0.5f;
    settings.m_numIterations = 5;
    settings.m_leastSquaresResidualThreshold = 1e-6f;
    return settings;
}

// Points between a car, a kinematic body, another car and the road, moving, turned and pushed every way, that
// touch, overlap or are about to meet, fast and slowly, with friction and without: our set-up of each point's
// rows must make every float that Bullet's does, to the bit, under the step's settings and under others that
// take each term in.
TEST(ContactRow, IsSetUpAsBulletDoesItToTheBit) {
    btContactSolverInfo unsplit = StepSettings(), loose = StepSettings();
    unsplit.m_splitImpulse = false;
    loose.m_globalCfm = 0.01f;
    loose.m_linearSlop = 0.004f;
    loose.m_sor = 0.9f;
    loose.m_splitImpulsePenetrationThreshold = -0.04f;
    btContactSolverInfo defaults;
    defaults.m_solverMode = SOLVER_SIMD;
    const std::pair<const char*, btContactSolverInfo> settings[] = {
        {"step", StepSettings()}, {"unsplit", unsplit}, {"loose", loose}, {"Bullet's", defaults}};

    BulletRows bullet;
    std::mt19937 dice(11);
    std::uniform_real_distribution<float> any(-1, 1);
    auto vector = [&] { return btVector3(any(dice), any(dice), any(dice)); };
    btRigidBody car(1000, nullptr, nullptr, btVector3(900, 1300, 500)),
        other(400, nullptr, nullptr, btVector3(100, 60, 200)), lift(0, nullptr, nullptr),
        road(0, nullptr, nullptr);
    lift.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Some of them still or creeping, so that a point does not slide, or hardly.
    auto place = [&](btRigidBody& body, float speed) {
        body.setWorldTransform(btTransform(btQuaternion(vector(), any(dice) * 3), vector() * 50));
        body.updateInertiaTensor();
        body.setLinearVelocity(vector() * 30 * speed);
        body.setAngularVelocity(vector() * 5 * speed);
    };
    btRigidBody* const sides[][2] = {
        {&car, &road}, {&car, &lift}, {&car, &other}, {&road, &car}, {&lift, &other}};

    for (const auto& [what, setting] : settings) {
        SCOPED_TRACE(what);
        int split = 0, bounced = 0, rubbed = 0;
        for (int i = 0; i < 600; ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            for (btRigidBody* body : {&car, &other, &lift, &road})
                place(*body, i % 7 == 0 ? 0 : i % 7 == 1 ? 1e-5f : 1);
            car.applyCentralForce(vector() * 5000);
            car.applyTorque(vector() * 800);
            btRigidBody &a = *sides[i % 5][0], &b = *sides[i % 5][1];

            const btVector3 normal = vector().normalized(), onA = vector() * 50;
            const float gap = i % 4 == 0 ? 0 : any(dice) * 0.5f;
            const btVector3 onB = onA - normal * gap;
            const float friction = i % 2 ? any(dice) * 0.5f + 0.5f : 0,
                        bounciness = i % 3 ? any(dice) * 0.5f + 0.5f : 0;
            btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), normal, gap);
            point.m_positionWorldOnA = onA;
            point.m_positionWorldOnB = onB;
            point.m_combinedFriction = friction;
            point.m_combinedRestitution = bounciness;
            const auto [theirs, theirFriction] = bullet.Convert(point, a, b, setting);
            car.clearForces();

            const btSolverBody &bodyA = bullet.Body(theirs.m_solverBodyIdA),
                               &bodyB = bullet.Body(theirs.m_solverBodyIdB);
            const RowPoint ours{normal,
                                gap,
                                friction,
                                bounciness,
                                onA - a.getWorldTransform().getOrigin(),
                                onB - b.getWorldTransform().getOrigin()};
            btSolverConstraint row{};
            SetUpContactRow(row, bodyA, bodyB, ours, setting);
            ASSERT_TRUE(SameRow(row, theirs));
            // Without friction, the row of friction that Bullet makes is left out.
            if (friction > 0) {
                btSolverConstraint rub{};
                SetUpFrictionRow(rub, bodyA, bodyB, ours, setting);
                ASSERT_TRUE(SameRow(rub, theirFriction)) << "friction";
                ++rubbed;
            }
            split += theirs.m_rhsPenetration != 0;
            const btScalar approach =
                normal.dot(a.getVelocityInLocalPoint(ours.fromA) - b.getVelocityInLocalPoint(ours.fromB));
            bounced += bounciness > 0 && approach < -setting.m_restitutionVelocityThreshold;
        }
        // Both ways of undoing overlap where the settings split it, bounces and friction were met.
        EXPECT_EQ(split > 0, setting.m_splitImpulse);
        EXPECT_GT(bounced, 0);
        EXPECT_GT(rubbed, 0);
    }
}

/// Bullet's own solver, which hands each contact row's impulse back to its point, as ours hands it to its
/// contact.
struct ImpulsesBack : btSequentialImpulseConstraintSolver {
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& settings) override {
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
            static_cast<btManifoldPoint*>(row.m_originalContactPoint)->m_appliedImpulse =
                row.m_appliedImpulse;
        }
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, settings);
    }
};

/// Two cars, a kinematic lift and the road, as a step hands them to the solver, placed and set moving by
/// the dice.
struct Bodies {
    btRigidBody car{0, nullptr, nullptr}, other{0, nullptr, nullptr}, lift{0, nullptr, nullptr},
        road{0, nullptr, nullptr};

    explicit Bodies(unsigned seed) {
        std::mt19937 dice(seed);
        std::uniform_real_distribution<float> any(-1, 1);
        auto vector = [&] { return btVector3(any(dice), any(dice), any(dice)); };
        auto place = [&](btRigidBody& body, float mass, const btVector3& inertia) {
            // Bullet's bodies take up forces of spinning unless told not to; ours never do, but the solver
            // must still serve those that ask.
            if (seed % 4) body.setFlags(0);
            body.setWorldTransform(btTransform(btQuaternion(vector(), any(dice) * 3), vector() * 3));
            body.setMassProps(mass, inertia);
            body.updateInertiaTensor();
            body.setLinearVelocity(vector() * 20);
            body.setAngularVelocity(vector() * 4);
        };
        place(car, 1000, {900, 1300, 500});
        place(other, 400, {100, 60, 200});
        place(lift, 0, {0, 0, 0});
        lift.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    /// Those that the step hands over as its own.
    std::array<btCollisionObject*, 3> Solved() { return {&car, &other, &lift}; }
};

testing::AssertionResult SameBody(const btRigidBody& ours, const btRigidBody& theirs) {
    const btTransform &at = ours.getWorldTransform(), &expected = theirs.getWorldTransform();
    if (!SameBits(ours.getLinearVelocity(), theirs.getLinearVelocity()))
        return testing::AssertionFailure() << "velocity differs";
    if (!SameBits(ours.getAngularVelocity(), theirs.getAngularVelocity()))
        return testing::AssertionFailure() << "spin differs";
    if (!SameBits(at.getOrigin(), expected.getOrigin()))
        return testing::AssertionFailure() << "place differs";
    for (int i = 0; i < 3; ++i) {
        if (!SameBits(at.getBasis()[i], expected.getBasis()[i]))
            return testing::AssertionFailure() << "turn differs";
    }
    return testing::AssertionSuccess();
}

// A step's contacts between the cars, the lift and the road, with friction and without, bouncy and not, some
// overlapping and some about to meet, and some between the lift and the road, which nothing moves: our solver
// must move every body as Bullet's own does with manifolds of the same points, and give each contact the
// impulse that Bullet gives its point, to the bit.
TEST(ContactRow, AreSolvedAsBulletSolvesAStepToTheBit) {
    const btContactSolverInfo settings = StepSettings();
    ContactSolver ours;
    ImpulsesBack bullet;
    int pushed = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Bodies mine(seed), theirs(seed);
        std::mt19937 dice(seed);
        std::uniform_real_distribution<float> any(-1, 1), unit(0, 1);
        auto vector = [&] { return Vec3(any(dice), any(dice), any(dice)); };

        struct PairOf {
            btRigidBody Bodies::*a;
            btRigidBody Bodies::*b;
            float friction, bounciness;
        };
        std::vector<PairOf> pairs;
        std::vector<int> counts;
        std::vector<Contact> contacts;
        const std::pair<btRigidBody Bodies::*, btRigidBody Bodies::*> sides[] = {
            {&Bodies::car, &Bodies::road},
            {&Bodies::other, &Bodies::road},
            {&Bodies::car, &Bodies::other},
            {&Bodies::car, &Bodies::lift},
            {&Bodies::lift, &Bodies::road}};
        // From a single pair, whose rows settle within the passes, to many.
        for (int i = 0; i < 1 + static_cast<int>(seed % 14); ++i) {
            const auto [a, b] = sides[dice() % 5];
            pairs.push_back({a, b, i % 3 ? 0 : unit(dice), i % 4 ? 0 : unit(dice)});
            counts.push_back(1 + static_cast<int>(dice() % 7));
            const Vec3 normal = Normalized(vector());
            for (int j = 0; j < counts.back(); ++j) {
                const float gap = unit(dice) < 0.6f ? -0.3f * unit(dice) : 0.15f * unit(dice);
                contacts.push_back({FromBullet((mine.*a).getWorldTransform().getOrigin()) + vector() * 2.0f,
                                    Normalized(normal + vector() * 0.1f), gap, 99});
            }
        }

        std::vector<Batch> batches;
        std::deque<btPersistentManifold> manifolds;
        std::vector<btPersistentManifold*> theirManifolds;
        size_t first = 0;
        for (size_t i = 0; i < pairs.size(); ++i) {
            const PairOf& pair = pairs[i];
            const std::span<Contact> some = std::span(contacts).subspan(first, counts[i]);
            batches.push_back({&(mine.*pair.a), &(mine.*pair.b), some, pair.friction, pair.bounciness});
            for (size_t j = 0; j < some.size(); ++j) {
                if (j % MANIFOLD_CACHE_SIZE == 0) {
                    theirManifolds.push_back(&manifolds.emplace_back(&(theirs.*pair.a), &(theirs.*pair.b), 0,
                                                                     BT_LARGE_FLOAT, BT_LARGE_FLOAT));
                }
                btPersistentManifold& manifold = *theirManifolds.back();
                const Contact& contact = some[j];
                btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(contact.normal), contact.gap);
                point.m_positionWorldOnA = ToBullet(contact.point);
                point.m_positionWorldOnB = ToBullet(contact.point - contact.normal * contact.gap);
                point.m_combinedFriction = pair.friction;
                point.m_combinedRestitution = pair.bounciness;
                manifold.setNumContacts(manifold.getNumContacts() + 1);
                manifold.getContactPoint(manifold.getNumContacts() - 1) = point;
                pushed += contact.gap < 0;
            }
            first += some.size();
        }

        ours.batches = batches;
        auto solved = mine.Solved();
        ours.solveGroup(solved.data(), 3, nullptr, 0, nullptr, 0, settings, nullptr, nullptr);
        auto theirSolved = theirs.Solved();
        bullet.solveGroup(theirSolved.data(), 3, theirManifolds.data(),
                          static_cast<int>(theirManifolds.size()), nullptr, 0, settings, nullptr, nullptr);

        EXPECT_TRUE(SameBody(mine.car, theirs.car)) << "car";
        EXPECT_TRUE(SameBody(mine.other, theirs.other)) << "other";
        size_t next = 0;
        for (const btPersistentManifold* manifold : theirManifolds) {
            for (int j = 0; j < manifold->getNumContacts(); ++j, ++next) {
                ASSERT_TRUE(SameBits(contacts[next].impulse, manifold->getContactPoint(j).m_appliedImpulse))
                    << "contact " << next << ": " << contacts[next].impulse << " for "
                    << manifold->getContactPoint(j).m_appliedImpulse;
            }
        }
    }
    EXPECT_GT(pushed, 0);
}

}  // namespace
}  // namespace skidline::physics
