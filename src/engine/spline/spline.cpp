/*
 * Turns control points into a smooth curve that can be sampled by length, and moves objects along
 * it. SetPoints tessellates the curve into vertices that carry a running distance; sampling and
 * node placement read those vertices rather than the points. A place is a fraction of the whole
 * length, which a spline user keeps between moves.
 */
#include "engine/spline/spline.h"

#include "engine/scene/time.h"

namespace skidline {
namespace {

constexpr float kVertexSpacing = 2;
constexpr int kLeastVerticesPerSpan = 6;

/// The direction at `at`, favouring the nearer neighbour, so that unevenly spaced points make no loops.
Vec3 Tangent(Vec3 before, Vec3 at, Vec3 after) {
    const Vec3 in = at - before, out = after - at;
    // Each direction is weighted by the other side's length: with 1 before and 9 after, the
    // incoming one counts nine times as much. At an open end one side has no length, both terms
    // vanish, and the fallback gives the direction of the only neighbour.
    const Vec3 blend = Normalized(Normalized(in) * glm::length(out) + Normalized(out) * glm::length(in));
    return blend == Vec3() ? Normalized(in + out) : blend;
}

/// A place on the cubic from `a` to `b` with these end velocities.
Spline::Sample Hermite(Vec3 a, Vec3 leaving, Vec3 b, Vec3 arriving, float t) {
    const Vec3 square = 3.0f * (b - a) - 2.0f * leaving - arriving;
    const Vec3 cube = 2.0f * (a - b) + leaving + arriving;
    return {a + t * (leaving + t * (square + t * cube)),
            Normalized(leaving + t * (2.0f * square + 3 * t * cube))};
}

}  // namespace

void Spline::SetPoints(std::vector<Vec3> localPoints, bool closed) {
    points = std::move(localPoints);
    isClosed = closed;
    // Must come before the nodes are placed, as PlaceNode reads the new vertices.
    Tessellate();

    for (size_t i = points.size(); i < nodes.size(); ++i) {
        if (nodes[i]) Destroy(*nodes[i]);
    }
    nodes.resize(points.size());
    for (int i = 0; i < PointCount(); ++i) {
        if (nodes[i]) PlaceNode(i);
    }
}

void Spline::Tessellate() {
    vertices.clear();
    vertexOfNode.clear();
    const int count = PointCount();
    if (count == 0) return;

    const auto point = [&](int i) {
        // Past its ends, a closed spline wraps round and an open one repeats its end point.
        return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const auto tangent = [&](int i) { return Tangent(point(i - 1), point(i), point(i + 1)); };
    const auto add = [&](const Sample& sample, int node) {
        const float distance =
            vertices.empty() ? 0 : Length() + glm::distance(vertices.back().position, sample.position);
        if (node >= 0) vertexOfNode.push_back(static_cast<int>(vertices.size()));
        vertices.push_back({sample.position, sample.forward, distance, node});
    };

    const int spans = isClosed ? count : count - 1;
    for (int i = 0; i < spans; ++i) {
        const float chord = glm::distance(point(i), point(i + 1));
        const Vec3 leaving = tangent(i) * chord, arriving = tangent(i + 1) * chord;
        // A chord of 30 gets 15 steps; one of 5 would get 2 and is raised to 6.
        const int steps = std::max(kLeastVerticesPerSpan, static_cast<int>(chord / kVertexSpacing));
        for (int step = 0; step < steps; ++step) {
            add(Hermite(point(i), leaving, point(i + 1), arriving, static_cast<float>(step) / steps),
                step == 0 ? i : -1);
        }
    }
    // A closed spline ends on point 0 again, which adds a second entry for node 0. The resize
    // drops it, so that node 0 stays at distance 0.
    add({point(spans), tangent(spans)}, spans % count);
    vertexOfNode.resize(count);
}

SceneObject& Spline::Node(int index) const {
    if (!nodes.at(index)) {
        nodes[index] = Object().AddChild("Node " + std::to_string(index));
        PlaceNode(index);
    }
    return *nodes[index];
}

void Spline::PlaceNode(int index) const {
    const Vertex& vertex = vertices[vertexOfNode[index]];
    nodes[index]->SetLocalPosition(vertex.position);
    nodes[index]->SetLocalRotation(LookRotation(vertex.forward));
}

double Spline::NodeFraction(int index) const {
    return Length() > 0 ? double{vertices[vertexOfNode.at(index)].distance} / Length() : 0;
}

float Spline::LengthTo(double fraction) const {
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0) * Length());
}

Spline::Sample Spline::LocalAt(double fraction) const {
    if (vertices.empty()) return {};
    const float distance = LengthTo(fraction);
    // Finds the first vertex strictly beyond the distance. The first vertex lies at 0, so there is
    // always one before the result, and the two distances differ.
    const auto after = std::ranges::upper_bound(vertices, distance, {}, &Vertex::distance);
    if (after == vertices.end()) return {vertices.back().position, vertices.back().forward};

    const Vertex& before = after[-1];
    const float t = InverseLerp(before.distance, after->distance, distance);
    return {Lerp(before.position, after->position, t), Normalized(Lerp(before.forward, after->forward, t))};
}

Spline::Sample Spline::At(double fraction) const {
    const Sample local = LocalAt(fraction);
    return {Object().ToWorldPoint(local.position), Object().ToWorldDirection(local.forward)};
}

void SplineUser::SetSpline(Spline* value) {
    spline = value;
    OnSplineSet();
}

void SplineUser::MoveTo(double distance) {
    if (!spline || spline->Length() <= 0) return;
    const double lengths = distance / spline->Length();
    // For distance 25 on a length of 20, a closed spline wraps to 0.25 and an open one stops at 1;
    // for -5 they give 0.75 and 0.
    fraction = spline->IsClosed() ? lengths - std::floor(lengths) : std::clamp(lengths, 0.0, 1.0);
    const Spline::Sample sample = spline->At(fraction);
    Object().SetPose(sample.position, LookRotation(sample.forward));
}

void SplineFollower::OnFrame() {
    // The fraction is turned back into a distance, so that speed means length per second however
    // long the spline is.
    if (follow && spline) MoveTo(fraction * spline->Length() + speed * Time::Delta());
}

}  // namespace skidline
