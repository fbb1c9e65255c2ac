#include "engine/physics/internal/solver.h"

#include <deque>
#include <limits>

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/contact_solver.h"
#include "engine/scene/time.h"

namespace skidline::physics {
namespace {

/// With four, a fast box that meets a wall squarely stops up to 8 cm short of it.
constexpr int kIterations = 5;
/// For the bodies whose contacts may be solved roughly. With one, a box thrown at a wall at 50 m/s goes 20 cm
/// into it; with two, 4 cm (2.5 with five), and one that meets a wall squarely at 70 m/s comes off it at
/// about 2 % of its speed (0.4 % with five).
constexpr int kRoughIterations = 2;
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

}  // namespace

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

    /// A body as the solver takes it, and the mass and inertia that Bullet last worked out their inverses
    /// from: nothing else changes those, so a slot given the same bits again, as nearly all are from step to
    /// step, holds them already. Not-a-number matches nothing, so a new slot works them out.
    struct Proxy {
        btRigidBody body{0, nullptr, nullptr};
        glm::vec4 massAndInertia{std::numeric_limits<float>::quiet_NaN()};
    };

    // Pools that only grow, and the part of each that this step uses.
    std::deque<Proxy> proxyPool;
    std::vector<btCollisionObject*> proxies;  ///< By body, then the stand-ins.
    std::vector<btRigidBody*> standIns;       ///< By body: a copy that nothing can move, made on demand.
    std::vector<char> solvedRoughly;          ///< By body.

    btRigidBody& AddProxy(const Body& body, bool movable) {
        if (proxies.size() == proxyPool.size()) proxyPool.emplace_back().body.setFlags(0);
        Proxy& slot = proxyPool[proxies.size()];
        btRigidBody& proxy = slot.body;
        proxy.setWorldArrayIndex(static_cast<int>(proxies.size()));
        proxies.push_back(&proxy);

        const RigidBody& state = body.state;
        const Vec3 center = body.pose.position + body.pose.rotation * body.Center();
        proxy.setWorldTransform(ToBullet(center, body.pose.rotation));
        const glm::vec4 massAndInertia = movable ? glm::vec4(state.mass, body.Inertia()) : glm::vec4(0);
        if (!SameBits(massAndInertia, slot.massAndInertia)) {
            slot.massAndInertia = massAndInertia;
            proxy.setMassProps(massAndInertia.x,
                               btVector3(massAndInertia.y, massAndInertia.z, massAndInertia.w));
        }
        // Flags after the mass, which also sets one of them.
        proxy.setCollisionFlags(movable ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
        proxy.updateInertiaTensor();
        proxy.setLinearVelocity(ToBullet(state.velocity));
        proxy.setAngularVelocity(ToBullet(state.angularVelocity));
        return proxy;
    }

    btRigidBody& ProxyOf(const Body* body, bool movable = true) {
        if (!body) return world;
        if (movable || body->state.isKinematic) return proxyPool[body->index].body;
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
        const btRigidBody& proxy = proxyPool[body.index].body;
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
