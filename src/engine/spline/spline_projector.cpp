#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/spline/spline.h"

namespace skidline {
namespace {

/// More than anything travels in one step.
constexpr float kLeapDistance = 25;
/// How far behind a node a target must be to have passed it backwards; one that rests on it passes nothing.
constexpr float kNodeSlack = 0.5f;

struct ProjectorSchedule {
    bool isSet = false;
    std::vector<SplineProjector*> projectors;  ///< Listed anew every step, in a list kept for it.
};

/// Whether the object and all above it stand where they were modelled, as a track's routes do. Then a point's
/// coordinates in its axes are its world ones: the change of axes would give them back but for the sign of a
/// zero, which nothing that the projector works out from them tells apart.
bool ModelledInPlace(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (each->LocalPosition() != Vec3(0) || each->LocalRotation() != Quat() ||
            each->LocalScale() != Vec3(1))
            return false;
    }
    return true;
}

}  // namespace

void SplineProjector::OnCreate() {
    World& world = World::Current();
    ProjectorSchedule& schedule = world.Local<ProjectorSchedule>();
    if (std::exchange(schedule.isSet, true)) return;
    world.OnPhase(Phase::Splines, [&projectors = schedule.projectors] {
        FindAll(projectors);
        for (SplineProjector* projector : projectors) {
            if (projector->IsActiveAndEnabled()) projector->Project();
        }
    });
}

void SplineProjector::OnSplineSet() {
    axesRead = {};
    segment = kLost;
    fraction = 0;
    // An object under construction is not yet where it will stand.
    if (IsActiveAndEnabled()) Project();
}

void SplineProjector::ResumeFromNode(int index) {
    segment = spline->vertexOfNode.at(index);
    fraction = spline->NodeFraction(index);
    lastPoint = TargetPoint();
}

Vec3 SplineProjector::TargetPoint() {
    const Vec3 world = (target ? *target : Object()).Position();
    const SceneObject& axes = spline->Object();
    // With their pose up to date, any move at or above the axes changes their count of stalings.
    axes.Position();
    if (axes.Stalings() != axesRead.stalings) axesRead = {axes.Stalings(), ModelledInPlace(axes)};
    return axesRead.inPlace ? world : axes.ToLocalPoint(world);
}

void SplineProjector::Project() {
    if (!spline || spline->Length() <= 0) return;
    const Vec3 point = TargetPoint();
    const bool isLost = segment == kLost || segment >= std::ssize(spline->vertices) ||
                        glm::distance(point, lastPoint) > kLeapDistance;
    lastPoint = point;

    if (isLost) segment = NearestSegment(point);
    passed.clear();
    Walk(point);
    if (!isLost && !passed.empty()) onNodesPassed.Raise(passed);
}

int SplineProjector::NearestSegment(Vec3 point) const {
    const auto& vertices = spline->vertices;
    const auto nearest = std::ranges::min_element(
        vertices.begin(), vertices.end() - 1, {},
        [&](const Spline::Vertex& each) { return glm::distance(each.position, point); });
    return static_cast<int>(nearest - vertices.begin());
}

// The planes across the line at the vertices cut space into slices, one for each segment.
void SplineProjector::Walk(Vec3 point) {
    const auto& vertices = spline->vertices;
    const int last = static_cast<int>(vertices.size()) - 1;
    const bool closed = spline->IsClosed();
    const auto beyond = [&](int i) { return glm::dot(point - vertices[i].position, vertices[i].forward); };
    const auto pass = [&](int i) {
        if (vertices[i].node >= 0) passed.push_back(vertices[i].node);
    };

    int steps = 0;  // From the middle of a ring, every plane may lie behind.
    for (; steps < last && segment < last && beyond(segment + 1) >= 0; ++steps) {
        pass(++segment);
        if (closed && segment == last) segment = 0;
    }
    for (; steps < last && (closed || segment > 0); ++steps) {
        if (beyond(segment) >= (vertices[segment].node >= 0 ? -kNodeSlack : 0)) break;
        pass(segment);
        segment = (segment == 0 ? last : segment) - 1;
    }

    const int next = std::min(segment + 1, last);
    const double t = InverseLerp(beyond(segment), beyond(next), 0);
    fraction =
        std::lerp(double{vertices[segment].distance}, double{vertices[next].distance}, t) / spline->Length();
}

}  // namespace skidline
