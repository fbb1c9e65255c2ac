// What the race's rules and the frame rate ask of every file in assets/tracks/.

#include <set>

#include "driver/pictures.h"
#include "driver/practice_race.h"
#include "driver/track_stage.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/spline/spline.h"
#include "race/result/gameover_controller.h"
#include "race/track/zones.h"
#include "support/layers.h"

namespace skidline::test {
namespace {

class EveryTrack : public testing::TestWithParam<std::string> {};

// Each test below runs once per track. The track's name becomes the end of the test's name, so it
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryTrack, testing::ValuesIn(TrackNames()),
                         [](const auto& track) { return track.param; });

// The paths of the AI and the line behind lap counting and respawns, in one list, so that both are
// held to the same rules.
std::vector<Spline*> LinesOf(const SceneConfig& config) {
    std::vector<Spline*> lines(config.aiPaths.begin(), config.aiPaths.end());
    lines.push_back(config.carsPositionSpline);
    return lines;
}

// A miss within 50 gives -1, which fails the checks around 0.5 below, so a point over a hole is
// caught as well.
float HeightAboveRoad(Vec3 point) {
    const auto hit = Physics::Raycast({point, -kUp}, 50, MaskOf(Layers::kGround));
    return hit ? hit->distance : -1;
}

/// The triangles of the merged chunks of those names, three corners each.
std::vector<Vec3> TrianglesOf(const std::set<std::string>& names) {
    std::vector<Vec3> corners;
    for (MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        if (!names.contains(renderer->Object().name)) continue;
        for (const auto index : renderer->mesh->indices) corners.push_back(renderer->mesh->positions[index]);
    }
    return corners;
}

TEST_P(EveryTrack, HasTheGridAndTheLinesThatLapCountingNeeds) {
    TrackStage stage(GetParam());
    stage.Step(2);
    const SceneConfig& config = *stage.config;

    for (const Spline* line : LinesOf(config)) {
        const std::vector<Vec3>& points = line->Points();
        for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(glm::distance(points[i - 1], points[i]), 5);
        // The grid has to lie between two neighbouring points of each line: the last two on a
        // circuit, the first two on an open road. With 10 points on a circuit, behind is 8, and a
        // slot must fall between points 8 and 9 with more than 3 to spare at both ends.
        const size_t behind = config.isLevelCircled ? points.size() - 2 : 0;
        for (const SceneObject* pivot : config.spawnPivots) {
            // The front row and the fifth, which stands four times positionBetweenZ behind the
            // pivot.
            for (const float row : {0.0f, 4.0f}) {
                const Vec3 slot = pivot->Position() - kForward * row * config.positionBetweenZ;
                EXPECT_GT(slot.z, points[behind].z + 3);
                EXPECT_LT(slot.z, points[behind + 1].z - 3);
                EXPECT_NEAR(HeightAboveRoad(slot), 0.5f, 0.05f);
            }
        }
    }
    const Spline& positions = *config.carsPositionSpline;
    for (const Vec3& respawn : positions.Points()) EXPECT_NEAR(HeightAboveRoad(respawn), 0.5f, 0.1f);
    if (!config.isLevelCircled) {
        EXPECT_GT(glm::distance(config.playerAIPath->Points().back(), positions.Points().back()), 40);
    }
}

TEST_P(EveryTrack, LeadsNoRespawnOrRacingLineIntoAWrecker) {
    TrackStage stage(GetParam());
    SwitchOnMode("Challenges");
    stage.Wait(8);

    ASSERT_GT(FindAll<CarDestroyer>().size(), 5);
    for (CarDestroyer* wrecker : FindAll<CarDestroyer>()) {
        const SceneObject& object = wrecker->Object();
        for (const BoxCollider* volume : object.GetAllInChildren<BoxCollider>()) {
            const Vec3 middle = object.ToWorldPoint(volume->center);
            for (const Spline* line : LinesOf(*stage.config)) {
                // The line is sampled every 2 units, and At takes the place as a fraction of the
                // length.
                for (float along = 0; along < line->Length(); along += 2) {
                    const Vec3 point = line->At(along / line->Length()).position;
                    if (glm::distance(point, middle) > glm::length(volume->size)) continue;
                    // How far the point lies past the faces of the box on each axis, negative
                    // between them. One axis beyond 1.5 is enough: for a box 4 wide, a point 4
                    // from its centre along x gives 4 - 2 = 2 and passes.
                    const Vec3 outside =
                        glm::abs(object.ToLocalPoint(point) - volume->center) - volume->size / 2.0f;
                    ASSERT_GT(std::max({outside.x, outside.y, outside.z}), 1.5f)
                        << object.name << " at " << along;
                }
            }
        }
    }
}

TEST_P(EveryTrack, HasLandAlongEveryBarrierAndNothingOnTheRoad) {
    const TrackStage stage(GetParam());
    const Course& course = stage.track.course;

    using Edge = std::array<float, 4>;
    // The corners are put in a fixed order, so an edge is the same whichever way its triangle
    // runs. Heights are dropped, but x and z are compared exactly: the land has to use the very
    // coordinates that Point gives at the barrier.
    const auto edge = [](Vec3 a, Vec3 b) {
        return std::min(Edge{a.x, a.z, b.x, b.z}, Edge{b.x, b.z, a.x, a.z});
    };
    std::set<Edge> landEdges;
    const std::vector<Vec3> land = TrianglesOf({"Land"});
    // Joins each corner to the next one of its own triangle and wraps after the third: for i = 5
    // the triangle starts at 3, and the partner is 3 + 6 % 3 = 3.
    for (size_t i = 0; i < land.size(); ++i) landEdges.insert(edge(land[i], land[i - i % 3 + (i + 1) % 3]));
    for (int i = 0; i < course.SegmentCount(); ++i) {
        const Course::Station &from = course.Stations()[i], &to = course.Stations()[i + 1];
        for (const float side : {-1.0f, 1.0f}) {
            EXPECT_TRUE(
                landEdges.contains(edge(from.Point(side * from.Reach()), to.Point(side * to.Reach()))))
                << "a gap at " << static_cast<float>(i) * course.Spacing();
        }
    }

    const std::vector<Vec3> corners = TrianglesOf({"Land", "Small scenery", "Scenery", "Landmarks"});
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 middle = (corners[i] + corners[i + 1] + corners[i + 2]) / 3.0f;
        const Course::Nearest road = course.NearestTo(OnMap(middle));
        // The gap is negative between the barriers. A triangle is judged by its centre, and over
        // the road it passes only when more than 6 above the surface.
        ASSERT_TRUE(road.gap > -0.1f || middle.y > road.height + 6)
            << "something stands at " << road.distance;
    }
}

TEST_P(EveryTrack, StaysWithinTheDrawingBudget) {
    TrackStage stage(GetParam());
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    Screen::Current() = {160, 90};
    for (float at = 0; at < stage.track.course.Length(); at += 150) {
        LookAlong(stage.track.course, at, camera);
        stage.Step();
        stage.Picture();
        EXPECT_LT(OffscreenRenderer().LastFrame().trianglesDrawn, 21'000) << "at " << at;
        EXPECT_LT(OffscreenRenderer().LastFrame().meshesDrawn, 200) << "at " << at;
    }
}

TEST_P(EveryTrack, BringsBackACarThatLeavesTheRoad) {
    Game game = Game::InScene(GetParam());
    game.WaitUntil([] { return PracticeRace::Tracker().raceStarted; });
    const Course course = TrackFile::Load(GetParam()).course;

    // Halfway along and 45 to the side of the centre line, which is off the road. The crash has to
    // be noticed within 4 seconds, and two more are left for the return.
    PracticeRace::Car().Object().SetPosition(course.At(course.Length() / 2).Point(45, 3));
    game.WaitUntil([] { return PracticeRace::Tracker().carCrashed; }, 4);
    game.Wait(2);

    EXPECT_LT(course.NearestTo(OnMap(PracticeRace::Car().Object().Position())).gap, 0);
}

}  // namespace
}  // namespace skidline::test
