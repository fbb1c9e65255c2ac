#include <bit>
#include <random>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gtest/gtest.h>

#include "engine/physics/internal/solver.h"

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
            row.m_rhs = any(dice) * 10;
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
        int held = 0, capped = 0;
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
        // Every way out of a row was taken: held at its lower limit, at its upper one, and neither.
        EXPECT_GT(held, 0);
        EXPECT_EQ(capped > 0, pass.friction);
        EXPECT_LT(held + capped, 5 * static_cast<int>(rows.size()));
    }
}

}  // namespace
}  // namespace skidline::physics
