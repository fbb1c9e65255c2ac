/*
 * Steps a small world through a `Stage` and compares where bodies end up, what listeners heard and
 * what rays and detectors find with values worked out by hand. Most objects come from a few
 * builders around a box, and the references they return hold only until the object is destroyed.
 * Listener components write callbacks down as they come, and the tests read the record between
 * steps. Many tests change something after the world has already stepped, and that earlier step
 * matters: it gives the physics an old state that it must not go on using.
 */
#include "engine/physics/physics.h"

#include <bit>

#include "driver/stage.h"
#include "engine/physics/box_overlap_detector.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;

// Keeps enters and exits as words in the order they came, so that one comparison checks kind,
// order and number together. Stays are only counted. The contact, impulse and velocity are
// overwritten by each hit, so they describe the latest one.
struct Witness : Component {
    void OnCollisionEnter(const Collision& hit) override {
        calls.push_back("hit " + hit.other->Object().name);
        first = hit.contacts.front();
        impulse = hit.impulse;
        relativeVelocity = hit.relativeVelocity;
    }
    void OnCollisionExit(const Collision& hit) override {
        calls.push_back("off " + hit.other->Object().name);
    }
    void OnTriggerEnter(Collider& other) override { calls.push_back("in " + other.Object().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { calls.push_back("out " + other.Object().name); }

    std::vector<std::string> calls;
    ContactPoint first;
    Vec3 impulse, relativeVelocity;
    int stays = 0;
};

// The position is the middle of the box, so a default one reaches half a unit each way. It returns
// the collider, for a test to set its trigger flag, size or friction at once; the object is
// reached through it.
BoxCollider& Box(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    return box;
}

// Two units thick about y = -1, so its top lies at 0 and a unit crate rests on it at 0.5.
SceneObject& Floor() {
    return Box("Floor", {0, -1, 0}, {400, 2, 400}).Object();
}

RigidBody& Crate(Vec3 position) {
    return Box("Crate", position).Object().Add<RigidBody>();
}

// Without gravity it keeps its line until something touches it. With no velocity it serves as a
// body that floats in place.
RigidBody& Missile(Vec3 position, Vec3 velocity) {
    RigidBody& body = Crate(position);
    body.useGravity = false;
    body.velocity = velocity;
    return body;
}

// `u` and `v` are half the sides, so `kRight * 50.0f` gives a side of 100. Both triangles share
// the diagonal from corner 0 to corner 2, and their winding faces along v cross u: right and
// forward give a sheet facing up, right and up a wall facing back toward -z.
SharedMesh Quad(Vec3 center, Vec3 u, Vec3 v) {
    return std::make_shared<Mesh>(
        Mesh{.positions = {center - u - v, center - u + v, center + u + v, center + u - v},
             .indices = {0, 1, 2, 0, 2, 3}});
}

class PhysicsTest : public testing::Test {
protected:
    // A frame then holds one fixed step of 0.02 seconds, so `Step(5)` is five physics steps. Tests
    // that look between steps shorten the frame again.
    PhysicsTest() { stage.frameSeconds = Time::kFixedStep; }
    Stage stage;
};

TEST_F(PhysicsTest, BoxesBallsAndHullsComeToRestOnBoxesAndMeshes) {
    // The floor now covers z from -500 to -100 and the sheet below covers -50 to 50, so the drops
    // at 0 land on the mesh and those at -300 on the box.
    Floor().SetPosition({0, -1, -300});
    SceneObject::Create("Sheet").Add<MeshCollider>().SetMesh(Quad({}, kRight * 50.0f, kForward * 50.0f));
    auto cube = std::make_shared<Mesh>();
    // The three bits of `i` choose the corner: 5 gives (1, 0, 1), which becomes (0.5, -0.5, 0.5).
    // There are no triangles, only the points of the hull.
    for (int i = 0; i < 8; ++i) cube->positions.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);

    std::vector<SceneObject*> dropped;
    for (const float z : {0.0f, -300.0f}) {
        for (int kind = 0; kind < 3; ++kind) {
            SceneObject& object = *dropped.emplace_back(&SceneObject::Create("Dropped"));
            // Ten units apart, so they do not meet, and tilted, so that the box and the hull must
            // topple flat to pass.
            object.SetPose({kind * 10, 30, z}, FromEuler({20, 30, 10}));
            if (kind == 0) object.Add<BoxCollider>();
            if (kind == 1) object.Add<SphereCollider>();
            if (kind == 2) object.Add<MeshCollider>().SetMesh(cube);
            object.Add<RigidBody>();
        }
    }
    stage.Wait(8);
    for (const SceneObject* object : dropped) {
        EXPECT_NEAR(object->Position().y, 0.5f, 0.02f);
        EXPECT_LT(glm::length(object->Require<RigidBody>().velocity), 0.05f);
    }
}

/// Where a body's contacts lie, over every report it has had.
struct ContactSpread : Component {
    void OnCollisionEnter(const Collision& hit) override { Note(hit); }
    void OnCollisionStay(const Collision& hit) override { Note(hit); }
    // The count is taken from every report, but the width only from those with three points or
    // more: while a crate is still tipping, one or two contacts have next to no width and would
    // spoil the minimum.
    void Note(const Collision& hit) {
        most = std::max(most, hit.contacts.size());
        if (hit.contacts.size() < 3) return;
        Vec3 low(1e9f), high(-1e9f);
        for (const ContactPoint& contact : hit.contacts) {
            low = glm::min(low, contact.point);
            high = glm::max(high, contact.point);
        }
        narrowest = std::min({narrowest, high.x - low.x, high.z - low.z});
    }

    size_t most = 0;
    float narrowest = 1e9f;
};

TEST_F(PhysicsTest, ABoxOverManyTrianglesRestsLevelOnFourPointsAtItsCorners) {
    // A sheet of 0.25-unit squares: a crate lying on it covers 16 of them, and 32 triangles.
    auto grid = std::make_shared<Mesh>();
    constexpr int kSide = 24;
    for (int i = 0; i <= kSide; ++i) {
        for (int j = 0; j <= kSide; ++j) grid->positions.emplace_back(i * 0.25f - 3, 0, j * 0.25f - 3);
    }
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            // A row holds 25 points, so the neighbours are at +1 in z, +25 in x and +26 across.
            // For i = 1 and j = 2 the corner is 27 and the triangles are 27, 28, 53 and 27, 53,
            // 52, both facing up.
            const int corner = i * (kSide + 1) + j;
            for (const int k : {0, 1, kSide + 2, 0, kSide + 2, kSide + 1})
                grid->indices.push_back(corner + k);
        }
    }
    SceneObject::Create("Grid").Add<MeshCollider>().SetMesh(grid);
    // Turned by 30 degrees, the crate's edges cross the squares instead of running along them.
    for (const float turn : {0.0f, 30.0f}) {
        RigidBody& crate = Crate({0, 0.6f, 0});
        crate.Object().SetRotation(FromEuler({0, turn, 0}));
        const auto& spread = crate.Object().Add<ContactSpread>();
        stage.Wait(2);
        EXPECT_NEAR(crate.Object().Position().y, 0.5f, 0.02f);
        EXPECT_LT(glm::length(crate.velocity) + glm::length(crate.angularVelocity), 0.05f);
        EXPECT_GT(glm::dot(crate.Object().Rotation() * kUp, kUp), 0.9999f);
        EXPECT_EQ(spread.most, 4u);
        // The points span the crate's face, which is at least a unit across in x and in z.
        EXPECT_GT(spread.narrowest, 0.95f);
        // The next crate starts in the same place, so this one goes first and a step is run
        // without it.
        Destroy(crate.Object());
        stage.Step();
    }
}

TEST_F(PhysicsTest, AFastBodyMeetsEveryThinTriggerAndStopsAtAThinWallWithOneReport) {
    Box("Gate", {0, 0, 20}, {400, 4, 0.05f}).isTrigger = true;
    // A missile stopped by the wall has its front at 40, and this trigger begins at 40.275. Any
    // missile that got past the wall, even for a moment, would add "in Beyond" to its calls.
    Box("Beyond", {0, 0, 40.3f}, {400, 4, 0.05f}).isTrigger = true;
    SceneObject::Create("Wall").Add<MeshCollider>().SetMesh(Quad({0, 0, 40}, kRight * 200.0f, kUp * 9.0f));
    std::vector<Witness*> witnesses;
    witnesses.reserve(14);
    for (int i = 0; i < 14; ++i) {  // Every phase of the 1.4 units that a step covers.
        witnesses.push_back(&Missile({i * 5, 0, i * 0.1f}, {0, 0, 70}).Object().Add<Witness>());
    }
    stage.Wait(0.8f);
    for (const Witness* witness : witnesses) {
        EXPECT_NEAR(witness->Object().Position().z, 39.5f, 0.05f);
        EXPECT_THAT(witness->calls, ElementsAre("in Gate", "out Gate", "hit Wall"));
        // A mass of 1 brought from 70 to rest takes an impulse of 70, directed back at the
        // missile. The relative velocity is the wall's less the missile's, 0 - 70.
        EXPECT_NEAR(witness->impulse.z, -70, 1);
        EXPECT_NEAR(witness->relativeVelocity.z, -70, 0.1f);
        EXPECT_NEAR(witness->first.normal.z, -1, 0.01f);
        EXPECT_NEAR(witness->first.point.z, 40, 0.1f);
    }
}

TEST_F(PhysicsTest, SlidingOverSeamsCostsNoSpeed) {
    // Tops alternate between -0.5 and -0.48, so the puck, whose underside starts at -0.48, meets a
    // lip of 0.02 at every second seam. The last slab ends at 158, beyond the 120 units covered in
    // two seconds, and with no friction only a seam could slow the puck.
    for (int i = 0; i < 40; ++i) Box("Slab", {0, i % 2 * 0.02f - 1, i * 4}, {9, 1, 4}).friction = 0;
    RigidBody& puck = Crate({0, 0.02f, 0});
    puck.velocity = {0, 0, 60};
    stage.Wait(2);
    EXPECT_NEAR(puck.velocity.z, 60, 0.1f);
    EXPECT_NEAR(puck.Object().Position().y, 0, 0.05f);
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndStep) {
    // For a push of 100 on a mass of 4 over 0.02 seconds: Force gives 100 / 4 * 0.02 = 0.5,
    // Acceleration 100 * 0.02 = 2, Impulse 100 / 4 = 25, and VelocityChange the full 100.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        RigidBody& body = Missile({0, speed * 10, 0}, {});
        body.mass = 4;
        body.AddForce({100, 0, 0}, mode);
        // One push must act in one step only. Were it kept for all three, Force would reach 1.5
        // instead of 0.5.
        stage.Step(3);
        EXPECT_NEAR(body.velocity.x, speed, 1e-4f);
    }
    RigidBody& struck = Missile({0, -50, 0}, {});
    // An impulse of 1 half a unit from the centre gives a turning impulse of 0.5. A unit cube of
    // mass 1 has inertia 1/6, hence a spin of 3, and the nose moves at 1 + 3 * 0.5 = 2.5.
    struck.AddForceAt(kRight, Vec3(0, -50, 0.5f), ForceMode::Impulse);
    EXPECT_NEAR(struck.angularVelocity.y, 3, 0.01f);  // The nose swings right.
    EXPECT_NEAR(struck.VelocityAt({0, -50, 0.5f}).x, 2.5f, 0.01f);
}

// A rod stood up between steps must meet a hit at its top end as one that has always stood: spun end over
// end, where a rod that answered as it lay would spin about three times as fast.
TEST_F(PhysicsTest, ABodyTurnedBetweenStepsMeetsAHitAsItNowStands) {
    auto rod = [](float x) -> RigidBody& {
        RigidBody& body = Box("Rod", {x, 0, 0}, {4, 0.2f, 0.2f}).Object().Add<RigidBody>();
        body.useGravity = false;
        return body;
    };
    const Quat upright = FromEuler({0, 0, 90});
    RigidBody& standing = rod(-20);
    standing.Object().SetRotation(upright);
    RigidBody& stoodUp = rod(20);
    // This step makes the physics take in the second rod while it still lies flat; without it both
    // rods would be the same case.
    stage.Step();
    stoodUp.Object().SetRotation(upright);
    // Upright, a rod reaches y = 2, so 1.8 is near its top. The gap of 0.4 is one step at speed
    // 20, so the hit comes right after the turn.
    for (const float x : {-20.0f, 20.0f}) Missile({x, 1.8f, -1}, {0, 0, 20});
    stage.Wait(0.2f);
    EXPECT_GT(std::abs(standing.angularVelocity.x), 1);
    EXPECT_NEAR(stoodUp.angularVelocity.x, standing.angularVelocity.x, 0.01f);
}

TEST_F(PhysicsTest, LayersAreReadPerColliderAndLightOnesYield) {
    Physics::SetLayersCollide(0, 9, false);
    // Things on layer 10 give way to those on layer 7 whatever they weigh: the boulder of 1000
    // must take up the plough's speed while the plough loses none.
    Physics::SetLayerYields(10, 7);
    Box("Wall", {0, 0, 10}, {50, 5, 1});
    RigidBody& ghost = Missile({-10, 0, 0}, {0, 0, 20});
    RigidBody& plough = Missile({10, 0, 0}, {20, 0, 0});
    RigidBody& boulder = Missile({15, 0, 0}, {});
    plough.Object().SetLayer(7);
    boulder.Object().SetLayer(10);
    boulder.mass = 1000;
    // The ghost covers 2 units here and is still short of the wall at 9.5. Its layer thus changes
    // after the physics has come to know it, and the new one must count.
    stage.Step(5);
    ghost.Object().SetLayer(9);
    stage.Wait(1);
    EXPECT_GT(ghost.Object().Position().z, 15);
    EXPECT_FLOAT_EQ(plough.velocity.x, 20);
    EXPECT_GT(boulder.velocity.x, 19);
}

TEST_F(PhysicsTest, AListenerAddedAfterTheFirstTouchesHearsTheNextOnes) {
    SceneObject& floor = Floor();
    Crate({0, 0.5f, 0});
    stage.Wait(0.5f);  // The floor has had its touches, and nobody on it listened.
    const Witness& witness = floor.Add<Witness>();
    // The first crate is still resting on the floor, and a touch that goes on is no new hit, so
    // only this one is heard.
    Crate({5, 3, 0});
    stage.Wait(1);
    EXPECT_THAT(witness.calls, ElementsAre("hit Crate"));
}

// Has no handlers. It stands before the listeners on the object, so that destroying it shifts
// their places.
struct Quiet : Component {};

/// Counts its stays, and brings in a `Witness` at the first.
struct Recruiter : Component {
    // Adds a component to the object whose listeners are being called at that moment, so the list
    // can grow while it is walked. The pointer keeps it to one recruit.
    void OnTriggerStay(Collider&) override {
        ++stays;
        if (!recruit) recruit = &Object().Add<Witness>();
    }

    Witness* recruit = nullptr;
    int stays = 0;
};

TEST_F(PhysicsTest, ListenersHearEveryTouchWhileTheComponentsAroundThemComeAndGo) {
    BoxCollider& zone = Box("Zone", {0, 5, 0}, Vec3(4));
    zone.isTrigger = true;
    Component& quiet = zone.Object().Add<Quiet>();
    const Recruiter& recruiter = zone.Object().Add<Recruiter>();
    Crate({0, 5, 0}).useGravity = false;
    stage.Step(10);
    ASSERT_NE(recruiter.recruit, nullptr);
    EXPECT_EQ(recruiter.recruit->stays, recruiter.stays);  // Even the call that brought it in reached it.

    const int stays = recruiter.stays;
    Destroy(quiet);  // Those after it move up.
    stage.Step(10);
    EXPECT_EQ(recruiter.stays, stays + 10);
    EXPECT_EQ(recruiter.recruit->stays, recruiter.stays);
}

TEST_F(PhysicsTest, ATriggerOnABodyMadeSolidHoldsWhatLandsOnItWhereItNowIs) {
    BoxCollider& deck = Box("Deck", {0, 0, 0}, {4, 1, 4});
    deck.isTrigger = true;
    RigidBody& carrier = deck.Object().Add<RigidBody>();
    carrier.isKinematic = true;
    stage.Step();
    // Moved while still a trigger and made solid only after another step. If the solid shape
    // stayed at the origin, the crate dropped at x = 20 would fall past it.
    deck.Object().SetPosition({20, 0, 0});
    stage.Step();
    deck.isTrigger = false;
    const RigidBody& crate = Crate({20, 3, 0});
    stage.Wait(2);
    EXPECT_NEAR(crate.Object().Position().y, 1, 0.1f);
}

TEST_F(PhysicsTest, ATriggerFollowsItsObjectAndEndsItsPairsWhenDisabled) {
    Floor();
    // Here the zone is half sunk in the floor, yet the calls expected below do not mention it: two
    // colliders without a body make no pair.
    BoxCollider& zone = Box("Zone", {20, 0, 0}, Vec3(4));
    zone.isTrigger = true;
    const Witness& witness = zone.Object().Add<Witness>();
    Crate({0, 0.5f, 0});
    stage.Wait(2);  // The crate falls asleep.
    // The zone now spans y from 0.2 to 4.2, which takes in the upper part of the crate but stays
    // clear of the floor. The sleeping crate must be noticed although it did not move itself.
    zone.Object().SetPosition({0, 2.2f, 0});
    // The first step enters and the other 100 stay.
    stage.Step(101);
    EXPECT_EQ(witness.stays, 100);
    zone.SetEnabled(false);
    stage.Step();
    EXPECT_THAT(witness.calls, ElementsAre("in Crate", "out Crate"));
}

TEST_F(PhysicsTest, ASleeperWokenAmongMovingBodiesGoesOnTouchingWhatItRestsOn) {
    Floor();
    RigidBody& body = Crate({0, 0.5f, 0});
    const Witness& sleeper = body.Object().Add<Witness>();
    stage.Wait(1.5f);  // Asleep, and its touch with the floor with it.
    for (int i = 1; i <= 3; ++i) Crate({i * 3.0f, 1, 0});
    stage.Wait(0.6f);  // Those touches come after the sleeper's in order, and have settled but not yet slept.
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    stage.Wait(1);
    EXPECT_GT(sleeper.Object().Position().x, 0.1f);
    // A second "hit Floor", or an "off Floor", would mean that waking had dropped the old touch
    // and begun a new one.
    EXPECT_THAT(sleeper.calls, ElementsAre("hit Floor"));
}

// A sleeper that a body runs into wakes in that step, and so does a sleeper that it rests against, which
// the hit pushes on through it at once.
TEST_F(PhysicsTest, ASleeperHitWakesTheSleeperBesideItInTheSameStep) {
    Floor();
    // Made in this order, the two sleepers are tried against each other after the hit sleeper against the
    // runner.
    const RigidBody& hit = Crate({0, 0.5f, 0});
    // From a front at -29.5 to the crate's face at -0.5 it needs 2.9 seconds, so it is still 9
    // units away after the wait. At y = 0.8 it clears the floor and still strikes the crate.
    Missile({-30, 0.8f, 0}, {10, 0, 0});
    const RigidBody& beside = Crate({1, 0.5f, 0});
    stage.Wait(2);  // Both crates asleep, the runner still on its way.
    ASSERT_EQ(hit.velocity, Vec3());
    ASSERT_EQ(beside.velocity, Vec3());
    // Stops at the step in which the hit crate first moves, so the check on its neighbour looks at
    // that same step. The limit of 300 keeps a miss from looping forever.
    for (int step = 0; step < 300 && hit.velocity.x <= 0; ++step) stage.Step();
    ASSERT_GT(hit.velocity.x, 0);
    EXPECT_GT(beside.velocity.x, 0);
}

// A ray that ends exactly on a face reaches it, from either side, as does one cast among all solids.
TEST_F(PhysicsTest, ARayThatEndsOnAFaceHitsIt) {
    // Spans x from 4 to 5, so its faces are exactly 4 from both starting points, 0 and 9. These
    // numbers have no rounding in a float, which allows the exact comparison.
    Box("Block", {4.5f, 0.5f, 0.5f});
    stage.Step();
    for (const auto& [from, direction] :
         {std::pair{Vec3(0, 0.5f, 0.5f), Vec3(1, 0, 0)}, std::pair{Vec3(9, 0.5f, 0.5f), Vec3(-1, 0, 0)}}) {
        const Ray ray{from, direction};
        const auto hit = Physics::RaycastStatic(ray, 4, kAllLayers);
        ASSERT_TRUE(hit.has_value()) << from.x;
        EXPECT_EQ(hit->distance, 4) << from.x;
        EXPECT_TRUE(Physics::Raycast(ray, 4, kAllLayers).has_value()) << from.x;
    }
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsSupportGoes) {
    SceneObject& floor = Floor();
    const RigidBody& crate = Crate({0, 0.5f, 0});
    stage.Wait(2);
    Destroy(floor);
    stage.Wait(1);
    // Left asleep, it would still hang at 0.5.
    EXPECT_LT(crate.Object().Position().y, -3);
}

TEST_F(PhysicsTest, APartThatIsGivenABodyLeavesItsParent) {
    Floor();
    RigidBody& carrier = Missile({0, 5, 0}, {5, 0, 0});
    SceneObject& part = carrier.Object().AddChild("Part");
    part.SetLocalPosition({0, -2, 0});
    part.Add<BoxCollider>();
    stage.Wait(1);
    // The part gets its body while still a child and is let go afterwards. It starts at rest, not
    // with the carrier's 5, so it drops straight down from x = 5 while the carrier goes on to 15.
    part.Add<RigidBody>();
    part.SetParent(nullptr);
    stage.Wait(2);
    EXPECT_LT(glm::distance(part.Position(), Vec3(5, 0.5f, 0)), 0.2f);
    EXPECT_LT(glm::distance(carrier.Object().Position(), Vec3(15, 5, 0)), 0.2f);
}

// Taken off the body, directly or with the object that holds it, a part stands on its own: a crate dropped
// on it comes to rest there, and the body flies on untouched.
TEST_F(PhysicsTest, APartTakenOffItsBodyNoLongerMovesWithIt) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held by a child of the body" : "on a child of the body");
        RigidBody& carrier = Missile({0, 5, 0}, {5, 0, 0});
        SceneObject& holder = held ? carrier.Object().AddChild("Holder") : carrier.Object();
        SceneObject& part = holder.AddChild("Part");
        part.SetLocalPosition({0, -3, 0});
        part.Add<BoxCollider>().size = {2, 1, 2};
        stage.Wait(0.5f);
        (held ? holder : part).SetParent(nullptr);
        const Vec3 left = part.Position();
        // The part's top is 0.5 above its middle and the crate's underside starts at 1, so it
        // falls half a unit and rests with its middle 1 above the part's. Its top, at y = 4, stays
        // below the carrier's underside at 4.5.
        RigidBody& crate = Crate(left + Vec3(0, 1.5f, 0));
        stage.Wait(2);
        EXPECT_LT(glm::distance(crate.Object().Position(), left + Vec3(0, 1, 0)), 0.05f);
        EXPECT_EQ(carrier.velocity, Vec3(5, 0, 0));
        EXPECT_EQ(carrier.angularVelocity, Vec3());
        Destroy(carrier.Object());
        Destroy(crate.Object());
        Destroy(held ? holder : part);
        stage.Step();
    }
}

TEST_F(PhysicsTest, BodiesAreDrawnSmoothlyTeleportAtOnceAndIgnoreAMovingCentre) {
    // A step of 0.02 seconds now spans 2.88 frames, so the pose must be blended between steps. At
    // 14.4 units a second each frame has to advance by 0.1; without blending it would stand still
    // and then jump by 0.288.
    stage.frameSeconds = 1.0f / 144;
    RigidBody& body = Missile({}, {0, 0, 14.4f});
    stage.Step(10);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = body.Object().Position();
        // The centre of mass shifts every frame, which must not show in the drawn position.
        body.centerOfMass = {frame % 3, -1, 0};
        stage.Step();
        EXPECT_LT(glm::distance(body.Object().Position() - before, Vec3(0, 0, 0.1f)), 1e-3f);
    }
    // A blend from the old place would give an x between 0 and 100 in the next frame.
    body.Object().SetPosition({100, 0, 0});
    stage.Step();
    EXPECT_FLOAT_EQ(body.Object().Position().x, 100);
}

/// The object's pose as each fixed step begins, and as the physics leaves it.
struct StepPoses : Component {
    StepPoses() {
        // The callback keeps `this`, so the component must live for as long as the phase may run.
        World::Current().OnPhase(Phase::Splines, [this] { ends.push_back(Bits()); });
    }
    void OnFixedStep() override { starts.push_back(Bits()); }
    // Bits are compared instead of numbers, so the smallest rounding error shows. Local and world
    // position are both kept, since under a parent one is worked out from the other and either
    // could drift.
    std::vector<std::uint32_t> Bits() const {
        const Vec3 position = Object().Position(), local = Object().LocalPosition();
        const Quat rotation = Object().Rotation();
        std::vector<std::uint32_t> bits;
        for (const float number : {position.x, position.y, position.z, local.x, local.y, local.z, rotation.x,
                                   rotation.y, rotation.z, rotation.w})
            bits.push_back(std::bit_cast<std::uint32_t>(number));
        return bits;
    }
    std::vector<std::vector<std::uint32_t>> starts, ends;
};

TEST_F(PhysicsTest, ABodyDrawnBetweenStepsStartsEachStepExactlyWhereTheLastLeftIt) {
    stage.frameSeconds = 1.0f / 144;
    SceneObject& holder = SceneObject::Create("Holder");
    holder.SetPose({1, 2, 3}, FromEuler({10, 70, 0}));
    // Turned and unevenly scaled, the parent makes the way from world to local and back inexact,
    // so a pose that is merely recomputed would differ in its last bits.
    holder.SetLocalScale({2, 1, 1.5f});
    RigidBody& body = Missile({}, {3, 1, 2});
    body.angularVelocity = {0, 2, 1};
    body.Object().SetParent(&holder);
    auto& poses = body.Object().Add<StepPoses>();
    stage.Step(144);

    // 144 frames make one second, or 50 steps; 49 leaves room for rounding in the summed frame
    // times.
    ASSERT_GE(poses.ends.size(), 49u);
    // The drawn pose in between lies elsewhere on the path, so it must be put back before the next
    // step starts.
    for (size_t step = 1; step < poses.ends.size(); ++step) {
        EXPECT_EQ(poses.starts[step], poses.ends[step - 1]) << "step " << step;
    }
    EXPECT_NE(poses.ends.front(), poses.ends.back());
}

TEST_F(PhysicsTest, AKinematicBodyBatsOthersAway) {
    RigidBody& bat = Crate({-3, 0, 0});
    bat.isKinematic = true;
    const RigidBody& ball = Missile({}, {});
    for (int i = 0; i < 20; ++i) {
        // Moves of 0.2 in 0.02 seconds make a speed of 10, which the ball must take on although
        // only the bat's position is ever set. The faces meet after ten moves, with the bat at -1.
        bat.Object().SetPosition(bat.Object().Position() + kRight * 0.2f);
        stage.Step();
    }
    EXPECT_NEAR(ball.velocity.x, 10, 0.5f);
}

/// A floor on layer 3, a mesh sheet above it, a trigger above that and a crate on top, all about the origin.
void StackForRays() {
    Floor().SetLayer(3);
    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.Add<MeshCollider>().SetMesh(Quad(kUp, kRight, kForward));
    // The scale acts on the raised quad as a whole: its height goes from 1 to 2, and it reaches 2
    // units each way.
    sheet.SetLocalScale(Vec3(2));
    Box("Zone", {0, 5, 0}).isTrigger = true;
    Crate({0, 10, 0});
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidOnTheirLayers) {
    StackForRays();
    // Starts inside the crate, which it must not hit, passes the trigger and meets the sheet at y
    // = 2 after 8 units, or with only layer 3 the floor after 10.
    const Ray down{{0.1f, 10, 0}, -kUp};

    EXPECT_NEAR(Physics::Raycast(down, 20)->distance, 8, 1e-3f);
    EXPECT_NEAR(Physics::Raycast(down, 20)->normal.y, 1, 1e-3f);
    EXPECT_EQ(Physics::Raycast(down, 20, MaskOf(3))->collider->Object().name, "Floor");
    EXPECT_EQ(Physics::Raycast({{0, 12, 0}, -kUp}, 20)->collider->Object().name, "Crate");
    EXPECT_FALSE(Physics::Raycast(down, 7.9f));
}

TEST_F(PhysicsTest, AskingWhetherARayHitsAnythingAgreesWithTheNearestHit) {
    StackForRays();
    const Ray down{{0.1f, 10, 0}, -kUp}, aside{{30, 10, 0}, -kUp};
    const struct {
        Ray ray;
        float length;
        LayerMask layers;
        bool hits;
    } cases[] = {
        {down, 20, kAllLayers, true},     // The sheet, a mesh, past the crate that the ray starts in.
        {down, 7.9f, kAllLayers, false},  // Stops just short of the sheet.
        {down, 20, MaskOf(3), true},      // Only the floor, below the sheet.
        {down, 9.9f, MaskOf(3), false},
        {{{1, 10, 1}, -kUp}, 20, ~MaskOf(3), true},  // Down the seam between the sheet's triangles.
        {{{0, 12, 0}, -kUp}, 20, kAllLayers, true},  // The crate, from above.
        {{{0, 12, 0}, -kUp}, 1, kAllLayers, false},
        {aside, 20, kAllLayers, true},
        {aside, 20, ~MaskOf(3), false},  // Nothing but the floor out there.
    };
    for (const auto& [ray, length, layers, hits] : cases) {
        EXPECT_EQ(Physics::RayHitsAny(ray, length, layers), hits) << ray.origin.x << " " << length;
        EXPECT_EQ(Physics::Raycast(ray, length, layers).has_value(), hits) << ray.origin.x << " " << length;
    }
}

TEST_F(PhysicsTest, RaysFindABodyJustMovedByItselfOrItsParentOrGrownByANewColliderOrAScale) {
    RigidBody& crate = Crate({0, 10, 0});
    // Runs from 20 above the point to 20 below it. Most of these rays are cast without a step
    // after the change, so the search itself must catch up.
    const auto hitsAt = [](Vec3 x) { return Physics::Raycast({x + kUp * 20.0f, -kUp}, 40).has_value(); };
    EXPECT_TRUE(hitsAt({}));

    crate.Object().SetPosition({30, 10, 0});
    EXPECT_FALSE(hitsAt({}));
    EXPECT_TRUE(hitsAt({30, 0, 0}));

    SceneObject& cart = SceneObject::Create("Cart");
    crate.Object().SetParent(&cart);
    // Only the parent is moved; the crate must be found at (30, 10, 60) all the same.
    cart.SetPosition({0, 0, 60});
    EXPECT_FALSE(hitsAt({30, 0, 0}));
    EXPECT_TRUE(hitsAt({30, 0, 60}));

    SceneObject& arm = crate.Object().AddChild("Arm");
    arm.SetLocalPosition({10, 0, 0});
    arm.Add<BoxCollider>();
    EXPECT_TRUE(hitsAt({40, 0, 60}));

    // Growing moves the arm out to 60, past the reach the crate had, both before the next step and after it.
    crate.Object().SetLocalScale(Vec3(3));
    EXPECT_TRUE(hitsAt({60, 0, 60}));
    stage.Step(1);
    EXPECT_TRUE(hitsAt({60, 0, 60}));
}

TEST_F(PhysicsTest, ARayAskedAgainSeesWhatChangedSinceTheOneBefore) {
    using Change = void (*)(SceneObject&);
    // `prepare` sets the scene before the first ray and `apply` makes the change between the two.
    // No step is run in between, so an answer kept from the first ray would be wrong for the
    // second.
    const struct {
        const char* change;
        Change prepare, apply;
        bool before, after;
    } cases[] = {
        {"moved away", nullptr,
         [](SceneObject& thing) {
             thing.SetPosition({0, 0, 30});
         },
         true, false},
        {"destroyed", nullptr, [](SceneObject& thing) { Destroy(thing); }, true, false},
        {"put on an ignored layer", nullptr, [](SceneObject& thing) { thing.SetLayer(3); }, true, false},
        {"made a trigger", nullptr, [](SceneObject& thing) { thing.Get<BoxCollider>()->isTrigger = true; },
         true, false},
        {"switched on", [](SceneObject& thing) { thing.SetActive(false); },
         [](SceneObject& thing) { thing.SetActive(true); }, false, true},
        {"moved in with its body",
         [](SceneObject& thing) {
             thing.Add<RigidBody>().isKinematic = true;
             thing.SetPosition({0, 0, 30});
         },
         [](SceneObject& thing) { thing.SetPosition({}); }, false, true},
        {"moved in after its body was switched off",
         [](SceneObject& thing) {
             thing.Add<RigidBody>().isKinematic = true;
             (void)Physics::RayHitsAny({{0, 5, 0}, -kUp}, 10);  // Files the box under its body.
             thing.Get<RigidBody>()->SetEnabled(false);
             thing.SetPosition({0, 0, 30});
         },
         [](SceneObject& thing) { thing.SetPosition({}); }, false, true},
    };
    // The rays leave out a crate right under them, which they would hit otherwise.
    RigidBody& leftOut = Crate({0, -3, 0});
    leftOut.isKinematic = true;
    const Ray down{{0, 5, 0}, -kUp};
    // Reaches down to y = -5 and so passes the left-out crate, whose top is at -2.5. A hit can
    // therefore only be the thing itself.
    const auto hits = [&] { return Physics::Raycast(down, 10, ~MaskOf(3), &leftOut).has_value(); };
    for (const auto& [change, prepare, apply, before, after] : cases) {
        SCOPED_TRACE(change);
        SceneObject& thing = Box("Thing", {}).Object();
        if (prepare) prepare(thing);
        EXPECT_EQ(hits(), before);
        apply(thing);
        EXPECT_EQ(hits(), after);
        Destroy(thing);
        stage.Step(1);
    }
    // With the things gone, this shows that the crate really was left out, and the next line that
    // the same ray finds it otherwise.
    EXPECT_FALSE(hits());
    EXPECT_EQ(Physics::Raycast(down, 10)->collider->Object().name, "Crate");
}

// The search kept for rays and boxes starts as a box of no size at the origin, which must not pass for an
// answer to the first ray of a world, were it a ray of no length from there.
TEST_F(PhysicsTest, TheFirstRayOfAWorldIsAnsweredEvenWithNoLengthAtTheOrigin) {
    Box("Thing", {});
    const Ray still{{}, -kUp};
    // This has to be the first question put to the world. The long ray then replaces whatever
    // search was kept, and the same question asked again must give the same answer.
    const bool first = Physics::RayHitsAny(still, 0);
    EXPECT_TRUE(Physics::RayHitsAny({{0, 5, 0}, -kUp}, 10));
    EXPECT_EQ(Physics::RayHitsAny(still, 0), first);
}

TEST_F(PhysicsTest, AMeshIsMetWhereverItIsMovedTurnedAndScaled) {
    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.Add<MeshCollider>().SetMesh(Quad({}, kRight, kForward));
    const auto hitsAt = [](Vec3 x) { return Physics::Raycast({x + kUp * 5.0f, -kUp}, 10).has_value(); };
    EXPECT_TRUE(hitsAt({}));

    // A square 6 wide, standing on a corner that lies at 24.2 on x.
    sheet.SetPosition({20, 0, 0});
    sheet.SetEuler({0, 45, 0});
    sheet.SetLocalScale(Vec3(3));
    RigidBody& crate = Crate({22.5f, 2, 0});
    stage.Wait(1.5f);

    EXPECT_NEAR(crate.Object().Position().y, 0.5f, 0.05f);
    EXPECT_FALSE(hitsAt({}));
    EXPECT_TRUE(hitsAt({24, 0, 0}));
    // The turned square holds the points where the distances from its middle in x and z add up to
    // at most 4.24. Here they make 3 + 2.5 = 5.5: inside its bounds but off the mesh. At x = 24
    // they make 4, a hit.
    EXPECT_FALSE(hitsAt({23, 0, 2.5f}));
}

/// The wall ahead, as a box or as a mesh that also has a wall behind, so that its bounds hold the detector
/// from the start.
class DetectorTest : public PhysicsTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Wall, DetectorTest, testing::Bool(),
                         [](const auto& wall) { return wall.param ? "Mesh" : "Box"; });

TEST_P(DetectorTest, KnowsOfAColliderBeforeTheCrashIsReported) {
    if (GetParam()) {
        Mesh walls = *Quad({0, 0, 20}, kRight * 9.0f, kUp * 9.0f);
        const Mesh behind = *Quad({0, 0, -30}, kRight * 9.0f, kUp * 9.0f);
        walls.positions.insert(walls.positions.end(), behind.positions.begin(), behind.positions.end());
        // The second quad's points follow the four of the first, so its indices move up by 4.
        for (const auto index : behind.indices) walls.indices.push_back(index + 4);
        SceneObject::Create("Wall").Add<MeshCollider>().SetMesh(std::make_shared<Mesh>(std::move(walls)));
    } else {
        Box("Wall", {0, 0, 20}, {9, 9, 1});
    }
    RigidBody& body = Missile({}, {0, 0, 70});
    Witness& witness = body.Object().Add<Witness>();
    auto& nose = body.Object().AddChild("Nose").Add<BoxOverlapDetector>();
    // The detector leads the body by only 0.15 while a step covers 1.4, so it cannot rely on
    // seeing the wall a step early; it must still report first.
    nose.center = kForward * 0.15f;
    // Writes into the witness's own list, so that sightings and hits fall into one order.
    nose.entered.Subscribe([&](Collider& other) { witness.calls.push_back("sees " + other.Object().name); });
    nose.left.Subscribe([&](Collider& other) { witness.calls.push_back("loses " + other.Object().name); });
    stage.Wait(0.5f);
    body.velocity = {0, 0, -20};
    stage.Wait(0.5f);
    EXPECT_THAT(witness.calls, ElementsAre("sees Wall", "hit Wall", "loses Wall", "off Wall"));
}

/// A detector on each side of the body, `reach` out from its middle, noting "Left sees ..." and the like.
void AddSideDetectors(RigidBody& body, float reach, std::vector<std::string>& seen) {
    for (const auto& [side, x] : {std::pair("Left", -reach), std::pair("Right", reach)}) {
        auto& box = body.Object().AddChild(side).Add<BoxOverlapDetector>();
        box.center = {x, 0, 0};
        // `seen` is held by reference and must outlive the stepping of these detectors.
        box.entered.Subscribe([&seen, side](Collider& other) {
            seen.push_back(std::string(side) + " sees " + other.Object().name);
        });
    }
}

TEST_F(PhysicsTest, DetectorsOnOneBodySeeOnlyWhatIsInTheirOwnBoxes) {
    Box("West", {-1.6f, 0, 0});
    Crate({1.6f, 0, 0}).isKinematic = true;
    RigidBody& body = Crate({});
    body.isKinematic = true;
    std::vector<std::string> seen;
    AddSideDetectors(body, 1.0f, seen);
    stage.Step(2);
    EXPECT_THAT(seen, testing::UnorderedElementsAre("Left sees West", "Right sees Crate"));
}

TEST_F(PhysicsTest, DetectorsOnOneBodyEachSeeAMeshWhereItsTrianglesReachTheirBoxes) {
    // A wall just within the right-hand box, and another far to the left, so that the mesh's bounds hold
    // both boxes while its triangles reach only one. The left one looks first.
    Mesh walls = *Quad({1.6f, 0, 0}, kUp * 2.0f, kForward * 2.0f);
    const Mesh far = *Quad({-40, 0, 0}, kUp * 2.0f, kForward * 2.0f);
    walls.positions.insert(walls.positions.end(), far.positions.begin(), far.positions.end());
    for (const auto index : far.indices) walls.indices.push_back(index + 4);
    SceneObject::Create("Wall").Add<MeshCollider>().SetMesh(std::make_shared<Mesh>(std::move(walls)));
    RigidBody& body = Crate({});
    body.isKinematic = true;
    std::vector<std::string> seen;
    AddSideDetectors(body, 1.2f, seen);
    stage.Step(2);
    // The left detector must stay silent, and its look at the mesh must not settle the answer for
    // the right one.
    EXPECT_THAT(seen, ElementsAre("Right sees Wall"));
}

TEST_F(PhysicsTest, ADetectorOnAMovedTurnedOrScaledChildLooksWhereTheChildIs) {
    const struct {
        const char* pose;
        int walls;
        void (*apply)(SceneObject& child);
    } poses[] = {
        {"moved", 1,
         [](SceneObject& child) {
             child.SetLocalPosition({3, 0, 0});
         }},
        {"turned", 1,
         [](SceneObject& child) {
             // The detector's centre, 3 ahead of the child, is carried round to x = 3, where one
             // wall stands. If the turn were ignored, it would look at z = 3 and see none.
             child.SetLocalEuler({0, 90, 0});
         }},
        {"scaled", 2, [](SceneObject& child) { child.SetLocalScale(Vec3(6)); }},
    };
    Box("Wall", {3, 0, 0});
    Box("Wall", {-3, 0, 0});
    for (const auto& [pose, walls, apply] : poses) {
        SCOPED_TRACE(pose);
        RigidBody& body = Crate({});
        body.isKinematic = true;
        SceneObject& child = body.Object().AddChild("Child");
        apply(child);
        auto& box = child.Add<BoxOverlapDetector>();
        // Out to one side once turned; about the child otherwise.
        box.center = child.LocalRotation() == Quat(1, 0, 0, 0) ? Vec3(0) : Vec3(0, 0, 3);
        int seen = 0;
        box.entered.Subscribe([&seen](Collider&) { ++seen; });
        stage.Step(2);
        EXPECT_EQ(seen, walls);
        Destroy(body.Object());
        stage.Step(1);
    }
}

TEST_F(PhysicsTest, AHingeSwingsToItsLimitUntilItIsDestroyed) {
    RigidBody& flap = Crate({0, 0, 2});
    auto& hinge = flap.Object().Add<HingeJoint>();
    // Given relative to the crate, this puts the hinge at the world's origin, at the end of an arm
    // of 2. At the limit of 30 degrees the crate hangs at -2 * sin 30 = -1.
    hinge.anchor = {0, 0, -2};
    hinge.useLimits = true;
    hinge.maxAngle = 30;
    stage.Wait(3);
    EXPECT_NEAR(flap.Object().Euler().x, 30, 1);
    EXPECT_NEAR(flap.Object().Position().y, -1, 0.05f);
    Destroy(hinge);
    stage.Wait(1);
    EXPECT_LT(flap.Object().Position().y, -5);
}

TEST_F(PhysicsTest, AConfigurableJointCarriesAChildWithinItsLimit) {
    RigidBody& carrier = Crate({});
    carrier.isKinematic = true;
    SceneObject& wheel = carrier.Object().AddChild("Wheel");
    wheel.Add<SphereCollider>();
    // The sideways speed must be stopped by the joint, which is loosened along y alone.
    wheel.Add<RigidBody>().velocity = {9, 0, 0};
    auto& joint = wheel.Add<ConfigurableJoint>();
    joint.connectedBody = carrier;
    // Gravity takes the wheel down to the limit of 0.3 and no further. It also overlaps the
    // carrier's box all the while, and the two must not push each other apart.
    joint.yMotion = ConfigurableJoint::Motion::Limited;
    joint.linearLimit.limit = 0.3f;
    joint.projectionMode = ConfigurableJoint::Projection::PositionAndRotation;
    stage.Wait(2);
    EXPECT_LT(glm::distance(wheel.Position(), Vec3(0, -0.3f, 0)), 0.02f);
}

}  // namespace
}  // namespace skidline::test
