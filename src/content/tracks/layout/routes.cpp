#include "content/tracks/layout/routes.h"

#include <functional>

#include "content/vehicles/chassis.h"
#include "engine/spline/spline.h"
#include "race/boot/scene_config.h"

namespace skidline {
namespace {

/// Far more than a car travels in one step, as only one node counts in each.
constexpr float kNodeSpacing = 28;
/// The nodes between which the grid stands, before the start line.
constexpr float kGridBackNode = 56, kGridFrontNode = 11;
/// How far an open track's position spline outlasts the race: the steering assist wraps near its end.
constexpr float kPastFinish = 60;
constexpr float kCarHeight = kRideHeight + 0.2f;

/// Evenly spaced, both ends included.
void AppendNodes(std::vector<float>& distances, float from, float to) {
    const int spans = std::max(1, static_cast<int>(std::round((to - from) / kNodeSpacing)));
    for (int i = 0; i <= spans; ++i) {
        distances.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(spans)));
    }
}

/// `openEnd` is where a line of an open track ends.
std::vector<float> NodeDistances(const Course& course, float openEnd) {
    std::vector<float> distances;
    if (course.IsClosed()) {
        AppendNodes(distances, 0, course.Length() - kGridBackNode);
        distances.push_back(course.Length() - kGridFrontNode);
    } else {
        distances.push_back(course.StartLine() - kGridBackNode);
        AppendNodes(distances, course.StartLine() - kGridFrontNode, openEnd);
    }
    return distances;
}

/// Moves nodes off the ramps, where a respawned car would stand tilted or drop off the lip.
std::vector<float> OffRamps(std::vector<float> distances, const std::vector<Jump>& jumps) {
    for (const Jump& jump : jumps) {
        const float before = jump.at - Jump::kRunUp - 4, after = jump.at + Jump::kBack + 4;
        for (float& distance : distances) {
            if (distance > before && distance < after)
                distance = distance < (before + after) / 2 ? before : after;
        }
    }
    return distances;
}

Spline& AddLine(const Course& course, SceneObject& parent, std::string name,
                const std::vector<float>& distances, const std::function<float(float)>& sideAt) {
    std::vector<Vec3> points;
    points.reserve(distances.size());
    for (const float distance : distances)
        points.push_back(course.At(distance).Point(sideAt(distance), kCarHeight));
    auto& line = parent.AddChild(std::move(name)).Add<Spline>();
    line.SetPoints(std::move(points), course.IsClosed());
    return line;
}

Spline& AddRacingLine(const Course& course, SceneObject& parent, float lane) {
    Spline& line = AddLine(course, parent, "Racing line", NodeDistances(course, course.FinishLine()),
                           [&](float distance) { return RacingLineSide(course, distance, lane); });
    if (!course.IsClosed()) {
        // Cars go on steering for the last node after they have passed it, and would turn round.
        const Course::Station end = course.At(course.Length());
        line.Node(line.PointCount() - 1)
            .SetPosition(end.Point(RacingLineSide(course, course.Length(), lane)));
    }
    return line;
}

}  // namespace

float RacingLineSide(const Course& course, float distance, float lane) {
    const float fromStart = std::min(std::abs(distance - course.StartLine()),
                                     course.IsClosed() ? course.Length() - distance : course.Length());
    const float freedom = glm::smoothstep(Course::kGridLength, 2 * Course::kGridLength, fromStart);
    const float lean = std::clamp(course.BendAround(distance + 12, 45) * 110, -1.0f, 1.0f) * freedom;
    return course.At(distance).halfWidth * (lane * (0.45f - 0.12f * std::abs(lean)) + lean * 0.36f);
}

SceneConfig& AddRoutes(const TrackFile& track, SceneObject& parent) {
    const Course& course = track.course;
    SceneObject& routes = parent.AddChild("Routes");
    auto& config = routes.Add<SceneConfig>();
    config.isLevelCircled = course.IsClosed();
    config.positionBetweenZ = Grid::kRowSpacing;
    config.carsPositionSpline =
        AddLine(course, routes, "Position spline",
                OffRamps(NodeDistances(course, course.FinishLine() + kPastFinish), track.jumps),
                [](float) { return 0.0f; });
    for (const float lane : Grid::kLanes) {
        const float front = course.StartLine() - Grid::FrontOf(lane);
        SceneObject& pivot = routes.AddChild("Grid column");
        pivot.SetLocalPosition(course.At(front).Point(RacingLineSide(course, front, lane), kCarHeight));
        config.spawnPivots.emplace_back(pivot);
        config.aiPaths.emplace_back(AddRacingLine(course, routes, lane));
        if (lane == 0) config.playerAIPath = config.aiPaths.back();
    }
    return config;
}

Spline& AddTrafficLane(const TrackFile& track, float distance, float side, SceneObject& parent) {
    const Course& course = track.course;
    std::vector<float> distances;
    if (course.IsClosed()) {
        // The car stands before the last node.
        AppendNodes(distances, distance + 1.5f * kNodeSpacing, distance + course.Length() + kNodeSpacing / 2);
    } else {
        AppendNodes(distances, distance - kNodeSpacing / 2, course.FinishLine() + kPastFinish);
    }
    return AddLine(course, parent, "Traffic lane", distances, [side](float) { return side; });
}

}  // namespace skidline
