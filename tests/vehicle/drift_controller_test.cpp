/*
 * Pins down the car's driving physics in numbers: yaw, throttle, grip, sliding, slopes, flight,
 * steering help and shoving. Most tests take a car from Rolling or OnSlope, which strip away the
 * effects not under test, then set an input, step the track and compare speeds or headings with a
 * hand calculation. Cars share one world, so each is placed 100 units from the last to keep them
 * from touching. Inputs go in before the step that should use them, and YawRate takes such a step
 * itself.
 */
#include "test_track.h"
#include "vehicle/car_pusher.h"
#include "vehicle/center_of_mass_controller.h"

namespace skidline::test {
namespace {

constexpr float kDt = Time::kFixedStep;

class Drift : public testing::Test {
protected:
    Drift() { TestTrack::AddFlatGround(); }

    /// A car with round numbers that never slides, one step after it was given the velocity.
    DriftController& Rolling(Vec3 velocity) {
        DriftController& car = TestTrack::AddCar({nextX += 100, 0, 0});
        // A full yaw rate of 50 degrees per second is one degree per step of 0.02 seconds. Without
        // grip or slip curves, velocity changes only through what the test adds.
        car.RotateConfig = 50;
        car.GripX = car.GripZ = 0;
        car.SlipL = car.SlipU = {};
        BodyOf(car).velocity = velocity;
        track.Step();
        return car;
    }

    /// A car at rest on a plane tilted by `euler`, lying as the plane does.
    DriftController& OnSlope(Vec3 euler) {
        const Quat tilt = FromEuler(euler);
        const Vec3 wheels{nextX += 100, 50, 0};
        // The box is 2 thick and its centre sits one unit below the wheels along the normal, so
        // its top face passes through the wheel point.
        TestTrack::AddBox(wheels - tilt * kUp, {20, 2, 20}, Layers::kGround, euler);
        // Swaps a ride height straight up for one along the plane's normal; this relies on AddCar
        // placing the body a ride height above the given point.
        DriftController& car = TestTrack::AddCar(wheels + (tilt * kUp - kUp) * kRideHeight, euler);
        car.SlipL = car.SlipU = {};
        return car;
    }

    float YawRate(DriftController& car) {
        const float before = Heading(car);
        // Advances the world by one step, so a turn set just before the call is the one measured.
        // DeltaAngle keeps a heading that wraps round from looking like a huge turn.
        track.Step();
        return DeltaAngle(before, Heading(car)) / kDt;
    }

    /// A frame shows the pose of the step before, so these tests look at the true one.
    struct Track : TestTrack {
        void Step(int steps = 1) {
            // Repeated at each step because tests add cars after the fixture is built.
            for (RigidBody* body : FindAll<RigidBody>()) body->interpolate = false;
            TestTrack::Step(steps);
        }
    } track;
    float nextX = -900;
};

TEST_F(Drift, YawGrowsWithSpeed) {
    // The rate climbs with speed / 4 up to the full 50: 2 gives 25, and 4 and 30 both give 50. At
    // 0.9 that ramp would give about 11, but so slow a car does not yaw at all.
    for (const auto& [speed, rate] : {std::pair{0.9f, 0.0f}, {2, 25}, {4, 50}, {30, 50}}) {
        DriftController& car = Rolling({0, 0, speed});
        car.ChangeTurn(1.0f);
        EXPECT_NEAR(YawRate(car), rate, 0.1f) << speed;
    }
}

TEST_F(Drift, ThrottleNeedsMoreThanHalfAndARunningRaceAndEndsAtTopSpeed) {
    DriftController& car = Rolling({});
    car.Accel = 10;
    car.Boost = 2;
    car.topSpeed = 5;
    // Exactly half is not yet throttle, so the car stays at rest.
    car.inThrottle = 0.5f;
    track.Step();
    EXPECT_NEAR(car.pvel.z, 0, 1e-3f);

    car.ChangeGass(-1);
    track.Step();
    // Accel times Boost is 20, which in one step of 0.02 seconds makes 0.4 in reverse. Another 50
    // steps would add 20 units/s, so the 5 found next is the speed limit at work.
    EXPECT_NEAR(car.pvel.z, -20 * kDt, 1e-3f);
    track.Step(50);
    EXPECT_NEAR(BodyOf(car).velocity.z, -5, 0.01f);

    car.ChangeTopSpeed(-3);
    car.StartRace(false);
    track.Step();
    // This car has no grip, so grip cannot be what brings it from 5 to rest in one step.
    EXPECT_NEAR(BodyOf(car).velocity.z, 0, 0.01f);
    EXPECT_EQ(car.inThrottle, 0);
}

TEST_F(Drift, RotVelIsTheShareOfVelocityThatTurns) {
    for (const float share : {0.0f, 0.6f, 1.0f}) {
        DriftController& car = Rolling({0, 0, 30});
        car.ActivateRotVelChanger(true, share);
        car.ChangeTurn(1.0f);
        track.Step();
        // The heading turns one degree in the step; with a share of 0.6 the velocity follows by
        // 0.6 of a degree.
        EXPECT_NEAR(SignedAngle(kForward, BodyOf(car).velocity, kUp), share * 50 * kDt, 0.02f);
    }
}

TEST_F(Drift, GripStopsASlideWithoutReversingIt) {
    DriftController& car = Rolling({-0.3f, 0, 10});
    car.GripX = 12;
    car.GripZ = 3;
    track.Step();
    // Grip takes 12 * 0.02 = 0.24 per step, so 0.3 shrinks to 0.06. A second full step would push
    // the car the other way at 0.18, hence the stop at zero.
    EXPECT_NEAR(BodyOf(car).velocity.x, -0.06f, 1e-3f);
    track.Step();
    EXPECT_NEAR(BodyOf(car).velocity.x, 0, 1e-3f);
    EXPECT_NEAR(BodyOf(car).velocity.z, 10 - 2 * 3 * kDt, 1e-3f);
}

TEST_F(Drift, ASlideBeginsAtExactlyOneAndEndsAtExactlyZero) {
    DriftController& car = Rolling({0, 0, 20});
    // SlipL decides when a slide begins and SlipU when it ends. With sideways speed as a share of
    // 20, 5.9 gives 0.295, just short of SlipL's full value at 0.3, and 6.1 gives 0.305. Once
    // sliding, 1.1 gives 0.055, still above SlipU's zero at 0.05, while 0.9 gives 0.045. The cases
    // must run in this order, as each starts from the state the one before left.
    car.SlipL = {{0.1f, 0}, {0.3f, 1}};
    car.SlipU = {{0.05f, 0}, {0.65f, 1}};
    for (const auto& [sideways, slides] :
         {std::pair{5.9f, false}, {6.1f, true}, {1.1f, true}, {0.9f, false}}) {
        BodyOf(car).velocity = {sideways, 0, 20};
        track.Step(2);
        EXPECT_EQ(car.inSlip, slides) << sideways;
    }
    BodyOf(car).velocity = {15, 0, 20};
    track.Step(2);
    car.ChangeTurn(1.0f);
    // In a full slide the car yaws at 0.7 of its normal 50.
    EXPECT_NEAR(YawRate(car), 35, 0.1f);
}

TEST_F(Drift, ATiltTakesFromTheThrottleAndTheGripsByItsCosine) {
    DriftController& climbing = OnSlope({-60, 0, 0});
    climbing.ChangeGass(1);
    track.Step();
    EXPECT_TRUE(climbing.isGrounded);
    // The 0.5 is the cosine of 60 degrees.
    EXPECT_NEAR(climbing.pvel.z, climbing.Accel * climbing.Boost * 0.5f * kDt, 1e-3f);

    // Speeds too low to yaw; the same car without grip shows what the slope itself does.
    const auto speedLeft = [&](Vec3 euler, Vec3 velocity, float gripX, float gripZ) {
        DriftController& car = OnSlope(euler);
        car.GripX = gripX;
        car.GripZ = gripZ;
        // The velocity is given in the car's own axes and read back in them, so sideways and
        // forward keep their meaning on the slope.
        BodyOf(car).velocity = car.Object().Rotation() * velocity;
        track.Step();
        return car.Object().ToLocalDirection(BodyOf(car).velocity);
    };
    const Vec3 rolled{0, 0, 60}, pitched{-60, 0, 0};
    // Subtracting the run without grip removes gravity's pull along the slope. What remains is
    // half the flat-ground grip, 0.12 instead of 0.24. The starting speed of 0.5 leaves enough to
    // take, so the stop at zero does not cut in.
    EXPECT_NEAR(speedLeft(rolled, kRight * 0.5f, 12, 0).x - speedLeft(rolled, kRight * 0.5f, 0, 0).x,
                -12 * 0.5f * kDt, 1e-3f);
    EXPECT_NEAR(speedLeft(pitched, kForward * 0.5f, 0, 3).z - speedLeft(pitched, kForward * 0.5f, 0, 0).z,
                -3 * 0.5f * kDt, 1e-3f);
}

TEST_F(Drift, TheGroundRayReachesOverABump) {
    for (const auto& [height, grounded] : {std::pair{0.5f, true}, {0.7f, false}}) {
        DriftController& car = TestTrack::AddCar({nextX += 100, height, 0});
        // Without gravity the car keeps its height through the step, so the two heights bracket
        // the ray's reach.
        BodyOf(car).useGravity = false;
        track.Step();
        EXPECT_EQ(car.isGrounded, grounded) << height;
    }
}

TEST_F(Drift, InFlightOnlyTheSpeedLimitActs) {
    DriftController& car = TestTrack::AddCar({0, 50, 0});
    BodyOf(car).velocity = {5, 0, 90};
    car.ChangeGass(1);
    car.ChangeTurn(1.0f);
    track.Step(10);
    EXPECT_FALSE(car.isGrounded);
    EXPECT_NEAR(Heading(car), 0, 0.01f);
    // Ten steps are 0.2 seconds of falling, about 3.96 units/s. Forward speed is cut from 90 to
    // the limit, while the 5 sideways stays untouched.
    EXPECT_LT(glm::distance(BodyOf(car).velocity, Vec3(5, -19.81f * 10 * kDt, car.topSpeed)), 0.01f);
    EXPECT_EQ(BodyOf(car).angularDamping, car.AngDragA);
}

TEST_F(Drift, APlayerFacingAwayIsTurnedBackAtTwiceTheRate) {
    DriftController& car = Rolling({0, 0, 20});
    // Past 90 degrees the correction overrides the player: steering says right, yet the car turns
    // left at 2 * 50.
    car.CorrectingRotation(-91);
    track.Step();
    car.ChangeTurn(1.0f);
    EXPECT_NEAR(YawRate(car), -100, 0.1f);
    EXPECT_NEAR(SignedAngle(kForward, BodyOf(car).velocity, kUp), -car.RotVel / 2 * 100 * kDt, 0.02f)
        << "half the share of the velocity turns";

    // Short of 90 the player keeps the wheel but gets help. Steering with the sign of the angle
    // gives 50 * 1.1 = 55, steering against it is scaled by 0.9, and below a speed of about 2
    // nothing is scaled.
    car.CorrectingRotation(-75);
    track.Step();
    car.ChangeTurn(-1.0f);
    EXPECT_NEAR(YawRate(car), -55, 0.1f);
    EXPECT_FLOAT_EQ(DriftController::GetSteerMultiplier(75, -1, 20), 0.9f);
    EXPECT_FLOAT_EQ(DriftController::GetSteerMultiplier(75, -1, 1.9f), 1);

    car.CorrectingRotation(91);
    car.GripX = 12;
    BodyOf(car).velocity = {0.5f, 0, 0};  // Too slow to yaw.
    track.Step();
    // The second step is the one measured: it takes 6 * 0.02 = 0.12, where full grip would take
    // 0.24.
    const float sideways = BodyOf(car).velocity.x;
    track.Step();
    EXPECT_NEAR(BodyOf(car).velocity.x, sideways - 6 * kDt, 1e-3f) << "half the grip";
}

TEST_F(Drift, APlayerTurnsOnlyOnceTheAssistHasSpokenAndAComputerDriverAlways) {
    // A bare chassis carries no steering assist, so nothing calls CorrectingRotation on these
    // cars.
    const Template bare("Car", [](SceneObject& root) { AddChassis(root, {}); });
    for (const auto& [faction, rate] : {std::pair{Faction::Player, 0.0f}, {Faction::Enemy, 50}}) {
        auto& car = Instantiate(bare, {nextX += 100, kRideHeight, 0}, {}).Require<DriftController>();
        car.RotateConfig = 50;
        car.GripX = car.GripZ = 0;
        car.SlipL = car.SlipU = {};
        car.carFaction = faction;
        car.isRaceStarted = true;
        car.Target = SceneObject::Create("Target");
        // Straight to the right, so the computer driver steers right at the full rate by its own
        // choice.
        car.Target->SetPosition(car.Object().Position() + kRight * 500.0f);
        BodyOf(car).velocity = {0, 0, 20};
        car.ChangeTurn(1.0f);
        track.Step(2);
        EXPECT_NEAR(YawRate(car), rate, 0.1f) << static_cast<int>(faction);
    }
}

TEST_F(Drift, AutomaticSteeringHasADeadZoneAndBearsALostTarget) {
    DriftController& car = Rolling({});
    car.carFaction = Faction::Enemy;
    car.Target = SceneObject::Create("Target");
    // A target within 20 degrees of the nose is treated as straight ahead, and throttle stays full
    // whatever the bearing.
    for (const auto& [bearing, turn] : {std::pair{19.0f, 0}, {21, 1}, {-21, -1}}) {
        car.Target->SetPosition(car.Object().Position() + AngleAxis(bearing, kUp) * kForward * 500.0f);
        track.Step();
        EXPECT_EQ(car.inTurn, turn);
        EXPECT_EQ(car.inThrottle, 1);
    }
    // The last turn was -1, so the zero afterwards shows that steering is released and not merely
    // left as it was.
    Destroy(*car.Target);
    track.Step(2);
    EXPECT_EQ(car.inTurn, 0);
}

TEST_F(Drift, AutomaticSteeringTellsTheEdgesOfItsDeadZoneAndStraightBehind) {
    // Each a car at rest, and a target at a bearing from its heading as it stands.
    const std::pair<float, int> cases[] = {{0, 0},         {170, 1},     {-170, -1},    {19.99f, 0},
                                           {20.01f, 1},    {-19.99f, 0}, {-20.01f, -1}, {179.99f, 1},
                                           {-179.99f, -1}, {60, 1},      {-60, -1}};
    for (const auto& [bearing, turn] : cases) {
        // A fresh car for each case, since one that has already steered no longer has the heading
        // the next bearing assumes.
        DriftController& car = Rolling({});
        car.carFaction = Faction::Enemy;
        car.Target = SceneObject::Create("Target");
        const Vec3 ahead = car.Object().Rotation() * AngleAxis(bearing, kUp) * kForward;
        car.Target->SetPosition(car.Object().Position() + ahead * 500.0f);
        track.Step();
        EXPECT_EQ(car.inTurn, turn) << bearing;
    }
}

TEST_F(Drift, SteeringShiftsTheCentreOfMassAgainstTheTurn) {
    DriftController& car = Rolling({});
    car.Object().Require<CenterOfMassController>().carStabilityInTurn = 1.5f;
    struct Probe : Component {
        // Reads the shift inside the fixed step, so the expected value describes that moment and
        // not the state after the step.
        void OnFixedStep() override { shift = BodyOf(*this).centerOfMass.x; }
        float shift = 0;
    };
    const Probe& probe = car.Object().Add<Probe>();
    car.ChangeTurn(1.0f);
    track.Step();
    // Full turn divided by the stability: 1 / 1.5 = 0.6667, to the side opposite the turn.
    EXPECT_NEAR(probe.shift, -0.6667f, 1e-3f);
}

TEST_F(Drift, ATouchOfTheRightingLayerRollsAnAirborneCarOnlyWhileItsNoseIsNearlyLevel) {
    // Far off, so that only the touch delivered below reaches the car.
    BoxCollider& righting = TestTrack::AddBox({0, -500, 0}, {1, 1, 1}, Layers::kRighting);
    BoxCollider& scenery = TestTrack::AddBox({0, -600, 0}, {1, 1, 1});
    // Nose down, in degrees; the car reads -38 as 322.
    const auto rollGiven = [&](float noseDown, Collider& other) {
        DriftController& car = TestTrack::AddCar({nextX += 100, 50, 0}, {noseDown, 0, 0});
        car.ChangeTurn(1.0f);
        track.Step();
        EXPECT_FALSE(car.isGrounded);
        const Vec3 before = BodyOf(car).angularVelocity;
        // Delivered by hand between two steps; the difference in spin about the nose axis then
        // holds just what the touch added.
        ContactCalls::Send(car.Object(), ContactCalls::Stage::Stay,
                           Collision{.own = car.Object().GetInChildren<Collider>(), .other = &other});
        track.Step();
        return glm::dot(BodyOf(car).angularVelocity - before, car.Object().Forward());
    };
    // In flight nothing else turns the car, so the torque's roll of 10 a second squared against the steering
    // is all there is: 0.2 a second after one step, less what the air's damping takes. The car's
    // self-righting tilts it back about its width, which the roll leaves out; upside down it would roll it
    // too, so the pitches stop short of that.
    for (const auto& [noseDown, rolled] : {std::pair{0.0f, true},
                                           {24, true},
                                           {-38, true},
                                           {27, false},
                                           {90, false},
                                           {-42, false},
                                           {-60, false}}) {
        // The pitches bracket the limits: the roll stops somewhere between 24 and 27 degrees nose
        // down, and between 38 and 42 nose up. Its sign is negative because the car steers right.
        const float roll = rollGiven(noseDown, righting);
        if (rolled) {
            EXPECT_THAT(roll, testing::AllOf(testing::Lt(-0.15f), testing::Gt(-0.2f))) << noseDown;
        } else {
            EXPECT_NEAR(roll, 0, 0.01f) << noseDown;
        }
    }
    EXPECT_NEAR(rollGiven(0, scenery), 0, 0.01f) << "but not from another layer";
}

TEST_F(Drift, ThePlayerShovesTwiceAsHardAndASlowCarNotAtAll) {
    const auto velocityGiven = [&](std::optional<Faction> pusher, float speed, float height = 0,
                                   float lift = 0) {
        DriftController& car = Rolling({});
        DriftController& victim = Rolling({});
        car.isRaceStarted = victim.isRaceStarted = false;
        car.carFaction = pusher.value_or(Faction::Enemy);
        // Without a pusher the car has no CarPusher at all, and that run gives the plain crash to
        // compare with.
        if (pusher) car.Object().Add<CarPusher>().pushYForce = lift;
        car.Object().SetPosition(car.Object().Position() + kUp * height);
        // Placed from the car's raised position, so the two still meet when the test puts them in
        // the air.
        victim.Object().SetPosition(car.Object().Position() + kForward * 5.0f);
        BodyOf(car).velocity = kForward * speed;
        track.Step(15);
        return BodyOf(victim).velocity;
    };
    const auto speedGiven = [&](std::optional<Faction> pusher, float speed, float height = 0) {
        return velocityGiven(pusher, speed, height).z;
    };
    // The crash itself halves the speed; the shove is 100 times what is left, on a mass of 1000.
    EXPECT_NEAR(speedGiven(std::nullopt, 20), 10, 0.1f);
    // Of 20, 10 is left after the crash; the shove adds 100 * 10 / 1000 = 1, and twice that for
    // the player. At 14 the player gives 7 + 1.4 = 8.4, while at 9 only the crash's 4.5 arrives.
    EXPECT_NEAR(speedGiven(Faction::Enemy, 20), 11, 0.1f);
    EXPECT_NEAR(speedGiven(Faction::Player, 20), 12, 0.1f);
    EXPECT_NEAR(speedGiven(Faction::Player, 14), 8.4f, 0.1f);
    EXPECT_NEAR(speedGiven(Faction::Player, 9), 4.5f, 0.1f);
    EXPECT_NEAR(speedGiven(Faction::Player, 20, 10), 10, 0.5f) << "nor a car in the air";
    // A lift of 40 gives 40 * 100 * 2 / 1000 = 8 units/s, of which gravity has taken back about 2 since.
    EXPECT_NEAR(velocityGiven(Faction::Player, 20, 0, 40).y, 5.8f, 0.5f);
}

}  // namespace
}  // namespace skidline::test
