/*
 * Checks particles, trails and skid marks through the lists they expose rather than through
 * pictures. A Stage is built before any object is created, and the component under test is then
 * set up through its public fields. Particles and trails move on with Step or Wait, while skid
 * marks grow by calls to AddSkidMark, whose returned index is handed to the next call to continue
 * a strip.
 */
#include "driver/stage.h"
#include "engine/render/particle_system.h"
#include "engine/render/skid_marks.h"
#include "engine/render/trail_renderer.h"

namespace skidline::test {
namespace {

TEST(Particles, AStreamEndsAfterItsDurationAndLeavesTheRulesDiceAlone) {
    Stage stage;
    auto& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>();
    smoke.looping = false;
    smoke.burst = 5;
    smoke.lifetime = {2, 2};
    // This copy must be taken before Play: had the particles drawn from the shared dice, the two
    // would give different next values at the end.
    Dice untouched = Random();

    smoke.Play();
    stage.Wait(1.5f);
    EXPECT_FALSE(smoke.IsPlaying());
    // With a life of 2 s nothing has died after 1.5 s, so the count is the burst of 5 plus about
    // 20 from the default rate and duration.
    EXPECT_NEAR(smoke.LiveParticles().size(), 25, 1);
    // The clock now stands at 3.1 s, so the last birth must have come by about 1.1 s.
    stage.Wait(1.6f);
    EXPECT_FALSE(smoke.HasLiveParticles());
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST(Particles, FallAndStayInTheWorldUnlessTheyFollowTheObject) {
    for (const bool follows : {false, true}) {
        Stage stage;
        auto& chips = SceneObject::Create("Chips").Add<ParticleSystem>();
        chips.followsObject = follows;
        chips.lifetime = chips.speed = {3, 3};
        chips.spread = 0;
        chips.gravity = 10;
        chips.Emit(1, Vec3(0), kRight);
        // The move comes after the birth, so z becomes 50 only for a particle that is carried
        // along.
        chips.Object().SetPosition({0, 0, 50});
        stage.Wait(1);
        // After 1 s at speed 3, x is 3, and the fall is 10 * 1 * 1 / 2 = 5.
        EXPECT_LT(glm::distance(chips.LiveParticles().at(0).position, Vec3(3, -5, follows ? 50 : 0)), 0.01f);
    }
}

TEST(Particles, LookTheSameWhenFirstLookedAtLate) {
    // Floats are compared exactly, so both ways of playing must reach the same bits, not merely
    // close values.
    struct Look {
        Vec3 position;
        float size, angle;
        bool operator==(const Look&) const = default;
    };
    // Each particle takes the settings and the pose of its birth, whenever it is first looked at.
    const auto play = [](bool followsObject, bool looksEveryFrame) {
        Stage stage;
        auto& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>();
        smoke.followsObject = followsObject;
        smoke.radius = 0.5f;
        smoke.burst = 3;
        smoke.rate = 120;
        smoke.lifetime = {5, 5};
        smoke.Play();
        for (int frame = 0; frame < 20; ++frame) {
            smoke.Object().SetPose({frame * 0.7f, 0, frame * 0.3f}, FromEuler({0, frame * 9.0f, 0}));
            if (frame == 10) smoke.speed = smoke.size = {4, 6};
            stage.Step();
            // The result is dropped on purpose: asking for the list is what counts as a look.
            if (looksEveryFrame) smoke.LiveParticles();
        }
        std::vector<Look> looks;
        for (const auto& particle : smoke.LiveParticles())
            looks.push_back({particle.position, particle.size, particle.angle});
        return looks;
    };
    for (const bool follows : {false, true}) {
        const std::vector<Look> late = play(follows, false);
        // Without this, two empty lists would pass as equal.
        EXPECT_GT(late.size(), 10u);
        EXPECT_TRUE(late == play(follows, true)) << follows;
    }
}

TEST(Trails, BreakAtATeleportAndFadeAway) {
    Stage stage;
    auto& trail = SceneObject::Create("Trail").Add<TrailRenderer>();
    // One point is laid per step: the move of 1 joins the point before, the leap of 89 does not.
    for (const float z : {0.0f, 1.0f, 90.0f}) {
        trail.Object().SetPosition({0, 0, z});
        stage.Step();
    }
    EXPECT_TRUE(trail.Points().at(1).joined);
    EXPECT_FALSE(trail.Points().at(2).joined);
    trail.emitting = false;
    stage.Wait(0.4f);
    EXPECT_TRUE(trail.Points().empty());
}

TEST(SkidMarkStrips, RefuseBadIntensitiesAndNeverJoinAReusedSegment) {
    Stage stage;
    auto& marks = SceneObject::Create("Marks").Add<SkidMarks>();
    EXPECT_EQ(marks.AddSkidMark(Vec3(0), kUp, std::nanf(""), -1), -1);
    EXPECT_EQ(marks.AddSkidMark(Vec3(0), kUp, -0.1f, -1), -1);
    EXPECT_TRUE(marks.Segments().empty());

    const int abandoned = marks.AddSkidMark(Vec3(0), kUp, 1, -1);
    // Enough marks to make the segments wrap round, so that the one at the abandoned index is
    // reused. The intensity of 3 must be capped to an opacity of 1.
    for (int step = 0, end = -1; step < 5000; ++step) end = marks.AddSkidMark({5, 0, step % 2}, kUp, 3, end);
    marks.AddSkidMark(Vec3(0), kUp, 1, abandoned);

    EXPECT_LT(marks.Segments().size(), 5000U);
    for (const auto& segment : marks.Segments()) {
        // Joining the abandoned end to its reused segment would give a segment running from x = 5
        // to x = 0.
        ASSERT_EQ(segment.start.center.x, segment.end.center.x);
        ASSERT_LE(segment.end.opacity, 1);
    }
}

TEST(SkidMarkStrips, HoldStillStretchShortStepsAndBreakWhereTheWheelLeapt) {
    Stage stage;
    auto& marks = SceneObject::Create("Marks").Add<SkidMarks>();
    const int first = marks.AddSkidMark(Vec3(0), kUp, 1, -1);
    struct Case {
        float x;       // Where the wheel has come to along the road.
        int expected;  // The strip's end that is returned: 0 and 1 are the first two segments.
        float startX;  // Where that segment starts and ends.
        float endX;
    };
    const Case cases[] = {
        {0.01f, 0, 0, 0},                  // Standing still lays nothing.
        {0.5f, 0, 0, 0.5f},                // A step from a segment shorter than the shortest stretches it...
        {2, 0, 0, 2},       {3, 1, 2, 3},  // ...and from a longer one starts another at its end.
        {20, 2, 20, 20},                   // A leap starts a new strip.
    };
    int end = first;
    for (const Case& each : cases) {
        end = marks.AddSkidMark({each.x, 0, 0}, kUp, 1, end);
        // Stops at the first wrong index, because each case continues from the end that the
        // previous one returned.
        ASSERT_EQ(end, each.expected) << "at " << each.x;
        const SkidMarks::Segment& segment = marks.Segments().at(static_cast<size_t>(end));
        EXPECT_EQ(segment.start.center.x, each.startX) << "at " << each.x;
        EXPECT_EQ(segment.end.center.x, each.endX) << "at " << each.x;
    }
}

}  // namespace
}  // namespace skidline::test
