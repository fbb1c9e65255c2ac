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
};

}  // namespace

void SplineProjector::OnCreate() {
    World& world = World::Current();
    if (std::exchange(world.Local<ProjectorSchedule>().isSet, true)) return;
    world.OnPhase(Phase::Splines, [] {
        for (SplineProjector* projector : FindAll<SplineProjector>()) {
            if (projector->IsActiveAndEnabled()) projector->Project();
        }
    });
}

void SplineProjector::OnSplineSet() {
    segment = kLost;
    fraction = 0;
    // An object under construction is not yet where it will stand.
    if (IsActiveAndEnabled()) Project();
}

void SplineProjector::ResumeFromNode(int index) {
    segment = spline->vertexOfNode.at(index);
    fraction = spline->NodeFraction(index);
    lastPoint = spline->Object().ToLocalPoint((target ? *target : Object()).Position());
}

void SplineProjector::Project() {
    if (!spline || spline->Length() <= 0) return;
    const Vec3 point = spline->Object().ToLocalPoint((target ? *target : Object()).Position());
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
