/*
 * Checks that a spline measures itself by length, and that the components which track or travel it
 * keep to the right place on it. Each test makes its Stage first, then builds an open or closed
 * spline from points. Runner moves an object in short steps and gathers the node numbers its
 * projector reports, which the tests compare with the nodes lying between start and goal.
 */
#include "engine/spline/spline.h"

#include "driver/stage.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Spline& MakeSpline(std::vector<Vec3> points, bool closed) {
    auto& spline = SceneObject::Create("Line").Add<Spline>();
    spline.SetPoints(std::move(points), closed);
    return spline;
}

Spline& MakeRing(float radius, int count) {
    std::vector<Vec3> points;
    points.reserve(count);
    // Point i is turned 360 * i / count degrees from forward, so of 12 points node 3 is a quarter
    // turn on. The first point is not repeated at the end, as the closed spline joins them.
    for (int i = 0; i < count; ++i) points.push_back(AngleAxis(360.0f * i / count, kUp) * kForward * radius);
    return MakeSpline(points, true);
}

/// An object with a projector, and the nodes that it has passed.
struct Runner {
    Runner(Stage& on, Spline& spline, Vec3 start) : stage(on) {
        stage.frameSeconds = Time::kFixedStep;
        object.SetPosition(start);
        projector.SetSpline(&spline);
        // The handler captures this, so a Runner must stay where it was built.
        projector.onNodesPassed.Subscribe([this](std::span<const int> nodes) {
            passed.insert(passed.end(), nodes.begin(), nodes.end());
            fractionAtLastNode = projector.Fraction();
        });
    }
    void RunTo(Vec3 goal) {
        while (glm::distance(object.Position(), goal) > 0.001f) {
            // Moves of at most 1.4 are far shorter than the 52 or so between the nodes of the
            // ring, so they count as travel and not as a teleport.
            object.SetPosition(MoveTowards(object.Position(), goal, 1.4f));
            stage.Step();
        }
        stage.Step();
    }

    Stage& stage;
    SceneObject& object = SceneObject::Create("Runner");
    // Must stay below object, since members are initialised in the order of declaration.
    SplineProjector& projector = object.Add<SplineProjector>();
    std::vector<int> passed;
    double fractionAtLastNode = -1;
};

TEST(Spline, RunsSmoothlyThroughItsPointsInProportionToLength) {
    Stage stage;
    const Spline& ring = MakeRing(100, 12);
    EXPECT_NEAR(ring.Length(), 200 * kPi, 1);
    EXPECT_LT(glm::distance(ring.At(0.25).position, Vec3(100, 0, 0)), 0.01f);
    EXPECT_LT(glm::distance(ring.Node(3).Forward(), -kForward), 0.01f);

    // The middle node lies at 2 of 100, so half the fraction must give z = 50 and not the node's
    // 2.
    const Spline& uneven = MakeSpline({{0, 0, 0}, {0, 0, 2}, {0, 0, 100}}, false);
    EXPECT_NEAR(uneven.Length(), 100, 0.01);
    EXPECT_NEAR(uneven.At(0.5).position.z, 50, 0.01);
}

TEST(Spline, AProjectorWrapsInTheStepThatPassesPointZeroAndReportsBothWays) {
    Stage stage;
    Spline& ring = MakeRing(100, 12);
    Runner runner(stage, ring, ring.At(0.88).position);

    runner.RunTo(ring.At(0.02).position);
    // Node 11 is at 11/12, about 0.917, so the way from 0.88 to 0.02 passes 11 and then 0. Going
    // back to 0.98 passes only 0 again.
    EXPECT_THAT(runner.passed, ElementsAre(11, 0));
    EXPECT_LT(runner.fractionAtLastNode, 0.01);
    runner.RunTo(ring.At(0.98).position);
    EXPECT_THAT(runner.passed, ElementsAre(11, 0, 0));
    EXPECT_NEAR(runner.projector.Fraction(), 0.98, 0.001);
}

TEST(Spline, AProjectorKeepsToItsStretchOfAHairpinAndReportsTheEnd) {
    Stage stage;
    Spline& hairpin = MakeSpline(
        {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}, {10, 0, 110}, {20, 0, 100}, {20, 0, 50}, {20, 0, 0}}, false);
    Runner runner(stage, hairpin, {0, 0, 5});

    // This goal is 2 from the far leg and 18 from the near one, yet the length stays about 40, on
    // the leg where the runner started.
    runner.RunTo({18, 0, 40});
    EXPECT_NEAR(hairpin.LengthTo(runner.projector.Fraction()), 40, 0.1);
    for (int node = 1; node < 7; ++node) runner.RunTo(hairpin.Node(node).Position());
    runner.RunTo({20, 0, -10});
    EXPECT_THAT(runner.passed, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(runner.projector.Fraction(), 1);
}

TEST(Spline, ATeleportPassesNoNodes) {
    Stage stage;
    Spline& ring = MakeRing(100, 12);
    Runner runner(stage, ring, ring.At(0.1).position);

    runner.object.SetPosition(ring.At(0.6).position);
    stage.Step(2);
    EXPECT_NEAR(runner.projector.Fraction(), 0.6, 0.001);

    // Just behind node 0, where the nearest fraction would be close to 1. Resuming from the node
    // must give exactly 0, and leaving it must not report it.
    runner.object.SetPosition(ring.Node(0).ToWorldPoint({0, 1, -0.1f}));
    runner.projector.ResumeFromNode(0);
    stage.Step(2);
    EXPECT_EQ(runner.projector.Fraction(), 0);
    runner.RunTo(ring.At(0.05).position);
    EXPECT_THAT(runner.passed, IsEmpty());
}

TEST(Spline, AProjectorFollowsTheSplineWhereverWhatHoldsItIsMoved) {
    Stage stage;
    SceneObject& track = SceneObject::Create("Track");
    Spline& ring = MakeRing(100, 12);
    ring.Object().SetParent(&track);
    Runner runner(stage, ring, ring.At(0.1).position);
    stage.Step(2);
    EXPECT_NEAR(runner.projector.Fraction(), 0.1, 0.001);

    // Only what holds the ring moves, once the projector has found it in place.
    track.SetPose({500, 0, 0}, AngleAxis(90, kUp));
    // At gives the place after the track's move, so a projector still using the old one would miss
    // 0.3.
    runner.object.SetPosition(ring.At(0.3).position);
    stage.Step(2);
    EXPECT_NEAR(runner.projector.Fraction(), 0.3, 0.001);
}

TEST(Spline, AFollowerWaitsThenStopsAtTheEnd) {
    Stage stage;
    auto& follower = SceneObject::Create("Train").Add<SplineFollower>();
    follower.SetSpline(&MakeSpline({{0, 0, 0}, {30, 0, 0}}, false));
    stage.Wait(1);
    follower.follow = true;
    stage.Wait(1);
    // About 10 in the one second since follow was set; had the second before it counted, x would
    // be near 20.
    EXPECT_NEAR(follower.Object().Position().x, 10, 0.2);
    stage.Wait(3);
    EXPECT_FLOAT_EQ(follower.Object().Position().x, 30);
}

}  // namespace

}  // namespace skidline::test
