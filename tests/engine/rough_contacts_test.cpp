#include <algorithm>
#include <optional>

#include "driver/stage.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace skidline::test {
namespace {

constexpr int kCrate = 7, kPiece = 10;

SceneObject& Floor() {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.SetPosition({0, -1, 0});
    floor.Add<BoxCollider>().size = {400, 2, 400};
    return floor;
}

RigidBody& Thrown(Vec3 position, Vec3 velocity, bool round = false) {
    SceneObject& object = SceneObject::Create("Thrown");
    object.SetPose(position, FromEuler({0, 25, 0}));
    if (round)
        object.Add<SphereCollider>();
    else
        object.Add<BoxCollider>();
    RigidBody& body = object.Add<RigidBody>();
    body.velocity = velocity;
    body.angularVelocity = {1, 0, 2};
    return body;
}

/// Where the object stands and how it is turned, step by step, for 3 s.
std::vector<Vec3> Follow(Stage& stage, const SceneObject& object) {
    std::vector<Vec3> path;
    for (int step = 0; step < 150; ++step) {
        stage.Step();
        path.push_back(object.Position());
        path.push_back(object.Euler());
    }
    return path;
}

/// A crate's path over its steps, as it ploughs along the floor into a piece that yields to it, or with none.
std::vector<Vec3> PathOfACrate(bool withAPiece) {
    Stage stage;
    stage.frameSeconds = Time::kFixedStep;
    Physics::SetLayerYields(kPiece, kCrate);
    Floor();
    RigidBody& crate = Thrown({0, 0.6f, 0}, {0, 2, 12});
    crate.Object().SetLayer(kCrate);
    if (withAPiece) {
        RigidBody& piece = Thrown({0, 0.6f, 4}, {0, 0, -3});
        piece.Object().SetLayer(kPiece);
        piece.roughContacts = true;
    }
    return Follow(stage, crate.Object());
}

/// A crate's path over its steps, as it slides to a stop along the floor with a light piece riding on it.
std::vector<Vec3> PathOfALadenCrate(bool roughLoad) {
    Stage stage;
    stage.frameSeconds = Time::kFixedStep;
    Floor();
    // The load first, so that it is the first side of their pair.
    SceneObject& load = SceneObject::Create("Load");
    load.SetPosition({0, 1.25f, 0});
    load.Add<BoxCollider>().size = Vec3(0.5f);
    RigidBody& body = load.Add<RigidBody>();
    body.velocity = {0, 0, 2};
    body.mass = 0.1f;
    body.roughContacts = roughLoad;
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition({0, 0.5f, 0});
    crate.Add<BoxCollider>();
    crate.Add<RigidBody>().velocity = {0, 0, 2};
    return Follow(stage, crate);
}

/// The first step at which the crate stands elsewhere on the two paths, if any.
std::optional<int> Parting(const std::vector<Vec3>& one, const std::vector<Vec3>& other) {
    const auto [at, _] = std::ranges::mismatch(one, other);
    if (at == one.end()) return std::nullopt;
    return static_cast<int>(at - one.begin()) / 2;
}

// A piece that yields to the crate is moved by its rows with it and by no other, so solving those apart and
// in fewer passes must leave the crate exactly as it would be alone, also while the piece has not settled.
// One that lies on the crate meets it as an equal, and is solved with it in full.
TEST(RoughContacts, LeaveWhatTheyMeetToMoveExactlyAsItWouldWithoutThem) {
    EXPECT_EQ(Parting(PathOfACrate(true), PathOfACrate(false)), std::nullopt);
    EXPECT_EQ(Parting(PathOfALadenCrate(true), PathOfALadenCrate(false)), std::nullopt);
}

// Fewer passes must not let a piece into a wall or the road, nor toss it back off them.
TEST(RoughContacts, StopAtAWallAndComeToRestOnTheRoad) {
    for (const bool round : {false, true}) {
        SCOPED_TRACE(round ? "ball" : "box");
        Stage stage;
        stage.frameSeconds = Time::kFixedStep;
        Floor();
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition({0, 5, 41});
        wall.Add<BoxCollider>().size = {400, 10, 2};
        std::vector<RigidBody*> pieces;
        for (int i = 0; i < 10; ++i) {  // Each at another phase of the steps, and some turning onto a corner.
            RigidBody& piece = *pieces.emplace_back(&Thrown({i * 4, 0.6f, i * 0.15f}, {0, 1, 50}, round));
            piece.roughContacts = true;
        }
        float deepest = 0;
        for (int step = 0; step < 180; ++step) {
            stage.Step();
            for (const RigidBody* piece : pieces) {
                const Bounds bounds = piece->Object().Require<Collider>().WorldBounds();
                deepest = std::max({deepest, bounds.Max().z - 40, -bounds.Min().y});
            }
        }
        EXPECT_LT(deepest, 0.06f);
        for (const RigidBody* piece : pieces) {
            EXPECT_GT(piece->Object().Position().z, 39) << "bounced back off the wall";
            // A ball may roll on along the wall.
            EXPECT_LT(glm::length(piece->velocity * Vec3(0, 1, 1)), 0.1f);
        }
    }
}

}  // namespace
}  // namespace skidline::test
