/*
 * Puts cars into whole simulated situations and checks the outcome: speed, tilt, place, contact
 * with the ground or playing sounds, mostly within tolerances. A test first constructs a
 * TestTrack, then adds ground, obstacles and cars, sets velocity or controls, and steps the
 * simulation. The two circuit tests share one closed curve, from which come the road, its side
 * walls, the starting grid and the nodes that a Lapper follows while it records its car. Cars and
 * components are read while their track is still in scope.
 */
#include "engine/audio/audio.h"
#include "engine/physics/impact_effects.h"
#include "test_track.h"
#include "vehicle/car_pusher.h"
#include "vehicle/self_righting.h"

namespace skidline::test {
namespace {

constexpr int kSections = 320;
// Gives 320 / 5 = 64 nodes a lap, some 25 m apart.
constexpr int kSectionsPerNode = 5;
constexpr float kHalfWidth = 11;

/// A lap of 1.6 km with bends both ways and hills of up to 10 degrees.
Vec3 CircuitPoint(int section) {
    // Sections below zero or past a lap work too: the multiples 3, 5 and 11 are whole, so every
    // term repeats after 320 sections.
    const float angle = 2 * kPi * static_cast<float>(section) / kSections;
    const float radius = 230 + 45 * std::sin(3 * angle);
    return {radius * std::sin(angle), 6 * std::sin(5 * angle) + std::sin(11 * angle),
            radius * std::cos(angle)};
}

Quat CircuitFacing(int section) {
    return LookRotation(CircuitPoint(section + 1) - CircuitPoint(section - 1));
}

/// Sweeps a line, given across the road and up, round the circuit.
void AddRibbon(Vec3 from, Vec3 to, int layer) {
    auto mesh = std::make_shared<Mesh>();
    for (unsigned i = 0; i < kSections; ++i) {
        const int section = static_cast<int>(i);
        for (const Vec3& end : {from, to})
            mesh->positions.push_back(CircuitPoint(section) + CircuitFacing(section) * end);
        // Section i owns vertices 2i and 2i + 1. The modulo closes the loop: at i = 319, here is
        // 638 and next is 0.
        const unsigned here = 2 * i, next = 2 * ((i + 1) % kSections);
        mesh->indices.insert(mesh->indices.end(), {here, next, next + 1, here, next + 1, here + 1});
    }
    SceneObject& object = SceneObject::Create("Ribbon");
    object.SetLayer(layer);
    object.Add<MeshCollider>().SetMesh(mesh);
}

/// Leads a computer car from node to node, and keeps its record.
struct Lapper : Component {
    void OnFixedStep() override {
        auto& car = Object().Require<DriftController>();
        const int section = node * kSectionsPerNode;
        // A node is reached once the car is past the plane across the road there, however far from
        // the middle. It is never wrapped, so node 64 is the starting point again and the total
        // tells the laps.
        if (glm::dot(Object().Position() - CircuitPoint(section), CircuitFacing(section) * kForward) > 0)
            ++node;
        car.Target->SetPosition(CircuitPoint(node * kSectionsPerNode));
        // The first 200 steps are left out, since a car starting from rest would set the minimum.
        if (++steps > 200) slowest = std::min(slowest, glm::length(BodyOf(car).velocity));
        leastUpright = std::min(leastUpright, Object().Up().y);
        slidingSteps += car.inSlip;
        flyingSteps += !car.isGrounded;
    }

    int node = 1, steps = 0, slidingSteps = 0, flyingSteps = 0;
    float slowest = 1000, leastUpright = 1;
};

std::vector<Lapper*> AddCircuitRace(int cars) {
    AddRibbon({-kHalfWidth, 0, 0}, {kHalfWidth, 0, 0}, Layers::kGround);
    for (const float x : {-kHalfWidth, kHalfWidth}) AddRibbon({x, -1, 0}, {x, 4, 0}, Layers::kDefault);
    std::vector<Lapper*> field;
    for (int i = 0; i < cars; ++i) {
        // Negative sections line the grid up behind the start, about 5 m apart, on alternating
        // sides of the middle.
        const Quat facing = CircuitFacing(-i);
        DriftController& car =
            TestTrack::AddCar(CircuitPoint(-i) + facing * Vec3(i % 2 ? 4 : -4, 0.2f, 0), ToEuler(facing));
        car.carFaction = Faction::Enemy;
        car.Target = SceneObject::Create("Target");
        car.targetOffset = i % 2 ? 5 : 15;
        car.topSpeed = 44 + static_cast<float>(i % 8);  // The fast ones must get through from the back.
        auto& pusher = car.Object().Add<CarPusher>();
        pusher.pushYForce = 10;
        pusher.pushZForce = 20;
        field.push_back(&car.Object().Add<Lapper>());
    }
    return field;
}

TEST(Handling, EightCarsLapAHillyCircuitForFourMinutes) {
    TestTrack track;
    const std::vector<Lapper*> field = AddCircuitRace(8);
    track.Wait(240);
    for (const Lapper* car : field) {
        // 6 * 320 / 5 = 384 nodes are six laps, about 9.6 km in 240 seconds, so a car must average
        // some 40 against a top speed of 44 to 51.
        EXPECT_GE(car->node, 6 * kSections / kSectionsPerNode);
        EXPECT_GT(car->slowest, 10);
        EXPECT_GT(car->leastUpright, 0.8f);
        EXPECT_GT(car->slidingSteps, 0);
        EXPECT_LT(car->flyingSteps, car->steps / 20);
    }
}

TEST(Handling, ARaceRepeatsExactly) {
    // Each call builds and tears down its own track, so state left over from the first run would
    // show in the second. The place is returned by value, before the track goes.
    const auto finalPlace = [] {
        TestTrack track;
        const Lapper& last = *AddCircuitRace(8).back();
        track.Wait(20);
        return last.Object().Position();
    };
    EXPECT_EQ(finalPlace(), finalPlace());
}

TEST(Handling, FullLockSettlesIntoADriftThatEndsWhenLetGo) {
    TestTrack track;
    TestTrack::AddFlatGround();
    DriftController& car = TestTrack::AddCar();
    car.ChangeGass(1);
    track.Wait(4);
    car.ChangeTurn(1.0f);
    track.Wait(0.15f);
    EXPECT_FALSE(car.inSlip);
    track.Wait(6);
    EXPECT_TRUE(car.inSlip);
    EXPECT_NEAR(SignedAngle(car.pvel, kForward, kUp), 20, 6);
    EXPECT_GT(car.pvel.z, 45);
    car.ChangeTurn(0.0f);
    track.Wait(1.3f);
    EXPECT_FALSE(car.inSlip);
}

TEST(Handling, AWallHoldsAtAnyAngleAndDeflectsAGlancingCar) {
    for (const float angle : {10.0f, 25.0f, 45.0f, 70.0f, 90.0f}) {
        SCOPED_TRACE(angle);
        TestTrack track;
        TestTrack::AddFlatGround();
        // Boxes 4 long at every 4 units make one wall with many seams for a sliding car to cross.
        // It is 0.1 thick, with its near face at x = 9.95.
        for (int i = -5; i < 60; ++i) TestTrack::AddBox({10, 1, i * 4}, {0.1f, 2, 4});
        DriftController& car = TestTrack::AddCar({}, {0, angle, 0});
        car.topSpeed = 70;
        car.ChangeGass(1);
        BodyOf(car).velocity = car.Object().Forward() * 70.0f;
        // Checked after every step, since a final check would miss a car that tipped or entered
        // the wall and recovered.
        for (int step = 0; step < 100; ++step) {
            track.Step();
            ASSERT_LT(car.Object().Position().x, 9.3f);
            ASSERT_GT(car.Object().Up().y, 0.8f);
        }
        // Steeper hits need only be held. At 45 degrees the car starts with 70 * cos 45 = 49.5
        // along the wall, so it must end up with slightly more than that.
        if (angle > 45) continue;
        EXPECT_GT(BodyOf(car).velocity.z, 50);
        EXPECT_NEAR(Heading(car), 0, 15);
    }
}

TEST(Handling, ACarStandingNoseToAWallCanSteerAway) {
    TestTrack track;
    TestTrack::AddFlatGround();
    // The near face is at z = 2.5, just ahead of the nose, so a second of throttle presses the car
    // against it before it steers.
    TestTrack::AddBox({0, 1, 3}, {400, 2, 1});
    DriftController& car = TestTrack::AddCar();
    car.ChangeGass(1);
    track.Wait(1);
    car.ChangeTurn(-1.0f);
    track.WaitUntil([&] { return car.pvel.z > 10; }, 1.5f);
    EXPECT_LT(Heading(car), -45);
}

TEST(Handling, JumpsLandOnTheWheelsAtSpeed) {
    const ChassisDimensions truck{.width = 3, .height = 2.8f, .wheelRadius = 0.95f, .track = 2.6f};
    for (const ChassisDimensions& size : {ChassisDimensions(), truck}) {
        for (const auto& [slope, speed] : {std::pair{8.0f, 30.0f}, {10, 48}, {15, 48}, {20, 48}, {12, 70}}) {
            SCOPED_TRACE(fmt::format("{} degrees at {}", slope, speed));
            TestTrack track;
            TestTrack::AddFlatGround();
            // The box is sunk so that only its far half rises from the ground. At 15 degrees the
            // lip stands about -1 + cos 15 + 10 * sin 15 = 2.55 high.
            TestTrack::AddBox({0, -1, 20}, {12, 2, 20}, Layers::kGround, {-slope, 0, 0});
            DriftController& car = TestTrack::AddCar({}, {}, size);
            car.topSpeed = speed;
            car.ChangeGass(1);
            BodyOf(car).velocity = kForward * speed;
            // The take-off must be waited for first: on the ground, the wait for the landing would
            // end at once.
            track.WaitUntil([&] { return !car.isGrounded; });
            track.WaitUntil([&] { return car.isGrounded; });
            EXPECT_GT(car.Object().Up().y, 0.85f);
            track.Wait(0.5f);
            EXPECT_TRUE(car.isGrounded);
            EXPECT_GT(car.Object().Up().y, 0.99f);
            EXPECT_GT(car.pvel.z, speed * 0.9f);
        }
    }
}

TEST(Handling, TheLipOfAMeshRampGivesNoKick) {
    for (const float back : {2.0f, 4.0f, 8.0f}) {
        TestTrack track;
        auto mesh = std::make_shared<Mesh>();
        // Each entry is z, then height, and gives a vertex on either side. The road climbs 2 over
        // 14 units and falls again over `back`, so a smaller value makes a sharper lip.
        for (const Vec2& zy : {Vec2(-9, 0), Vec2(10, 0), Vec2(24, 2), Vec2(24 + back, 0), Vec2(200, 0)}) {
            mesh->positions.insert(mesh->positions.end(), {{-9, zy.y, zy.x}, {200, zy.y, zy.x}});
        }
        for (unsigned i = 0; i < 8; ++i) mesh->indices.insert(mesh->indices.end(), {i, i + 1, i + 2});
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(Layers::kGround);
        ground.Add<MeshCollider>().SetMesh(mesh);
        for (int i = 0; i < 20; ++i) {  // Every phase of a step.
            BodyOf(TestTrack::AddCar({i * 5, 0, i * 0.05f})).velocity = kForward * 48.0f;
        }
        float fastestClimb = 0;
        for (int step = 0; step < 50; ++step) {
            track.Step();
            for (const RigidBody* car : FindAll<RigidBody>())
                fastestClimb = std::max(fastestClimb, car->velocity.y);
        }
        // Following the slope at 48 means climbing at 48 * 2 / 14 = 6.86. A kick would exceed
        // that, and a value far below it would mean that no car took the ramp.
        EXPECT_NEAR(fastestClimb, 48.0f * 2 / 14, 1.5f) << back;
    }
}

TEST(Handling, ACarGetsBackOntoItsWheelsHoweverItFalls) {
    TestTrack track;
    TestTrack::AddFlatGround();
    std::vector<DriftController*> cars;
    for (const Vec3& euler : {Vec3(0, 0, 90), Vec3(3, 0, 175), Vec3(90, 0, 0), Vec3(-70, 0, 140)}) {
        cars.push_back(&TestTrack::AddCar({cars.size() * 30, 20, 0}, euler));
    }
    track.Wait(6);
    for (const DriftController* car : cars) {
        EXPECT_GT(car->Object().Up().y, 0.99f);
        EXPECT_NEAR(car->Object().Position().y, kRideHeight, 0.02f);
    }
}

TEST(Handling, OnTheGroundOnlyATiltBeyondTheSteepestRoadIsRighted) {
    // Each tilted car beside a twin that does not right itself: the righting shows as the difference in
    // their spin, as all else about them is the same.
    struct Case {
        float roll, height;
        bool righted;
    };
    // The first three bracket the limit on the ground, between 19.5 and 20.5 degrees, and try both
    // sides. The last is in the air, where even 3 degrees must be righted.
    const Case cases[] = {{19.5f, 0, false}, {20.5f, 0, true}, {-20.5f, 0, true}, {3, 20, true}};
    TestTrack track;
    TestTrack::AddFlatGround();
    std::vector<std::pair<DriftController*, DriftController*>> twins;
    for (const Case& each : cases) {
        const float x = static_cast<float>(twins.size()) * 40;
        DriftController& car = TestTrack::AddCar({x, each.height, 0}, {0, 0, each.roll});
        DriftController& twin = TestTrack::AddCar({x + 20, each.height, 0}, {0, 0, each.roll});
        twin.Object().Require<SelfRighting>().strength = 0;
        twins.emplace_back(&car, &twin);
    }
    track.Step(2);
    for (size_t i = 0; i < twins.size(); ++i) {
        const auto& [car, twin] = twins[i];
        // Guards the premise: a car that was not on the ground, or in the air, as its case intends
        // would test the other rule.
        ASSERT_EQ(car->isGrounded, cases[i].height == 0) << cases[i].roll;
        const float righting = glm::length(BodyOf(*car).angularVelocity - BodyOf(*twin).angularVelocity);
        if (cases[i].righted) {
            EXPECT_GT(righting, 1e-3f) << cases[i].roll;
        } else {
            EXPECT_LT(righting, 1e-5f) << cases[i].roll;
        }
    }
}

TEST(Handling, OfTwoCrashingCarsThePriorityOneIsHeardAndAScrapeEndsWithTheTouch) {
    TestTrack track;
    TestTrack::AddFlatGround();
    TestTrack::AddBox({51, 1, 20}, {0.12f, 2, 40});
    TestTrack::AddCar({0, 0, 6});
    const DriftController& player = TestTrack::AddCar();
    player.Object().Require<ImpactEffects>().priority = 1;
    BodyOf(player).velocity = kForward * 30.0f;
    track.Step(6);
    // Exactly one clip may play, so the parked car in the same crash must stay silent.
    EXPECT_THAT(PlayingClips(), testing::ElementsAre("impact_metal"));
    EXPECT_TRUE(player.Object().GetInChildren<AudioSource>());

    // The wall spans z = 0 to 40. At 40 this car covers at most about 20 in the first half second,
    // so it is still alongside; by the last check it has had time to pass the end.
    BodyOf(TestTrack::AddCar({50, 0, 0})).velocity = kForward * 40.0f;
    track.Wait(0.5f);
    EXPECT_THAT(PlayingClips(), testing::Contains("scrape"));
    track.Wait(2);
    EXPECT_THAT(PlayingClips(), testing::IsEmpty());
}

TEST(Handling, AtTopSpeedTheShoveVolumeMeetsEveryPropAndDebrisCostsNoSpeed) {
    struct Prop : Component {
        void OnTriggerEnter(Collider& other) override {
            // The layer test keeps the car's other colliders out of the count.
            shoves += other.Object().Layer() == Layers::kCarPusher;
        }
        int shoves = 0;
    };
    TestTrack track;
    TestTrack::AddFlatGround();
    std::vector<const Prop*> props;
    for (int i = 1; i <= 20; ++i) {
        BoxCollider& volume = TestTrack::AddBox({1, 0.5f, i * 5.1f}, Vec3(0.05f), Layers::kProp);
        volume.isTrigger = true;
        props.push_back(&volume.Object().Add<Prop>());
        TestTrack::AddBox({-0.5f, 0.3f, i * 5}, Vec3(0.6f), Layers::kProp).Object().Add<RigidBody>().mass =
            50;
    }
    DriftController& car = TestTrack::AddCar();
    car.topSpeed = 70;
    car.GripZ = 0;
    BodyOf(car).velocity = kForward * 70.0f;
    track.Wait(2);
    // A count of 0 would be a prop skipped between two steps, and 2 a prop entered twice.
    for (const Prop* prop : props) EXPECT_EQ(prop->shoves, 1);
    EXPECT_LT(glm::distance(BodyOf(car).velocity, kForward * 70.0f), 0.1f);
}

TEST(Handling, ARespawningCarPassesThroughCarsButNotWalls) {
    TestTrack track;
    TestTrack::AddFlatGround();
    TestTrack::AddBox({0, 1, 30}, {20, 2, 1});
    const DriftController& parked = TestTrack::AddCar({0, 0, 10});
    DriftController& ghost = TestTrack::AddCar();
    ghost.Object().SetLayerRecursively(Layers::kRespawning);
    ghost.ChangeGass(1);
    track.Wait(3);
    EXPECT_NEAR(parked.Object().Position().z, 10, 0.01f);
    // The wall's near face is at z = 29.5, so the centre stops 2.1 short of it, and the car can
    // only get there through the parked one in the same lane.
    EXPECT_NEAR(ghost.Object().Position().z, 27.4f, 0.1f);
}

}  // namespace
}  // namespace skidline::test
