/*
 * Turns a polygon of control points into evenly spaced cross-sections of a road and answers
 * questions about them. The constructor lays an outline of straights and arcs, samples it at equal
 * steps and blends height, width and verge between control points. Then it smooths those values,
 * flattens the grid and derives directions, bends and extent, in that order, as each step works on
 * what the one before has left. Queries interpolate between the finished stations through At().
 */
#include "content/tracks/layout/course.h"

namespace skidline {
namespace {

constexpr float kStationSpacing = 7;
// Each pass averages three neighbours, so thirty of them blur height and width with a standard
// deviation of about 4.5 stations, or some 31 units of road.
constexpr int kSmoothingPasses = 30;

/// A place on the outline of straights and arcs.
struct Knot {
    Vec2 place;
    float distance = 0;
};

/// The polygon's legs into and out of a control point, and the turn between them in radians to the right.
struct Corner {
    Vec2 in, out;
    float turn = 0;
};

// The ends of an open road have one leg only and get zero vectors and no turn, which puts their
// knot on the control point itself. Coming in along (0, 1) and leaving along (1, 0) gives atan2(1,
// 0), a quarter turn to the right. Neighbouring points must differ on the map, or there is no
// direction to normalize.
Corner CornerAt(const std::vector<ControlPoint>& points, bool closed, int index) {
    const int count = static_cast<int>(points.size());
    if (!closed && (index == 0 || index == count - 1)) return {};
    const Vec2 here = OnMap(points[index].position);
    const Vec2 in = glm::normalize(here - OnMap(points[(index + count - 1) % count].position));
    const Vec2 out = glm::normalize(OnMap(points[(index + 1) % count].position) - here);
    return {in, out, std::atan2(in.y * out.x - in.x * out.y, glm::dot(in, out))};
}

/// The outline, and in `apexes` the distance at which it passes each control point.
std::vector<Knot> Outline(const std::vector<ControlPoint>& points, bool closed, std::vector<float>& apexes) {
    std::vector<Knot> knots;
    const auto add = [&](Vec2 place) {
        const float distance =
            knots.empty() ? 0 : knots.back().distance + glm::distance(knots.back().place, place);
        knots.push_back({place, distance});
    };
    const int count = static_cast<int>(points.size());
    // A circuit takes its first point again at the end, which gives the closing leg its knots and
    // its apex.
    for (int i = 0; i < count + (closed ? 1 : 0); ++i) {
        const ControlPoint& point = points[i % count];
        const Corner corner = CornerAt(points, closed, i % count);
        const Vec2 entry = OnMap(point.position) - corner.in * CornerCut(points, closed, i % count);
        add(entry);
        const float arc = std::abs(corner.turn) * point.radius;
        apexes.push_back(knots.back().distance + arc / 2);
        // From the entry towards the arc's centre: (in.y, -in.x) lies to the right of travel and
        // is flipped for a left turn.
        const Vec2 inward = Vec2(corner.in.y, -corner.in.x) * (corner.turn < 0 ? -1.0f : 1.0f);
        // About one knot per unit of arc: a quarter turn of radius 90 is 141.4 long and gets 141
        // steps. An arc shorter than 1 gets none, so the division by zero steps is never reached.
        const int steps = static_cast<int>(arc);
        for (int step = 1; step <= steps; ++step) {
            const float angle = std::abs(corner.turn) * static_cast<float>(step) / static_cast<float>(steps);
            add(entry + (corner.in * std::sin(angle) + inward * (1 - std::cos(angle))) * point.radius);
        }
    }
    return knots;
}

// Past an open end the barriers no longer flank the place, so the gap is measured to the line
// across the road's end. With a reach of 20, a place 25 aside and 12 beyond gets hypot(5, 12) =
// 13.
float GapTo(const Course::Station& station, Vec2 place, bool isPastAnEnd) {
    const Vec2 offset = place - OnMap(station.center);
    if (!isPastAnEnd) return glm::length(offset) - station.Reach();
    const float aside = std::max(0.0f, std::abs(glm::dot(offset, OnMap(station.right))) - station.Reach());
    return std::hypot(aside, glm::dot(offset, OnMap(station.forward)));
}

}  // namespace

// A quarter turn of radius 90 cuts 90 * tan(45°) = 90 off each leg. The cuts at both ends of a leg
// must fit into it together, or the outline doubles back.
float CornerCut(const std::vector<ControlPoint>& points, bool closed, int index) {
    return points[index].radius * std::tan(std::abs(CornerAt(points, closed, index).turn) / 2);
}

Course::Course(const std::vector<ControlPoint>& points, bool isClosed) : closed(isClosed) {
    std::vector<float> apexes;
    const std::vector<Knot> knots = Outline(points, closed, apexes);
    length = knots.back().distance;

    // A multiple of four lets stripes and dashes meet at the start line of a circuit.
    const int segments = 4 * std::max(1, static_cast<int>(std::round(length / kStationSpacing / 4)));
    // Both cursors only move forward, as the distances grow. Their loops stop one short of the
    // end, so that knot + 1 and leg + 1 stay valid.
    size_t knot = 0, leg = 0;
    for (int i = 0; i <= segments; ++i) {
        const float distance = length * static_cast<float>(i) / static_cast<float>(segments);
        while (knot + 2 < knots.size() && knots[knot + 1].distance < distance) ++knot;
        while (leg + 2 < apexes.size() && apexes[leg + 1] < distance) ++leg;
        const Vec2 place = Lerp(knots[knot].place, knots[knot + 1].place,
                                InverseLerp(knots[knot].distance, knots[knot + 1].distance, distance));
        const ControlPoint &from = points[leg], &to = points[(leg + 1) % points.size()];
        const float t = InverseLerp(apexes[leg], apexes[leg + 1], distance);
        stations.push_back({.center = {place.x, Lerp(from.position.y, to.position.y, t), place.y},
                            .halfWidth = Lerp(from.width, to.width, t) / 2,
                            .verge = Lerp(from.verge, to.verge, t)});
    }
    Smooth();
    // Comes after smoothing, which would otherwise pull the neighbouring slopes into the level
    // stretch.
    LevelGrid(points.front().position.y);
    Orient();
}

void Course::Smooth() {
    const int last = SegmentCount();
    for (int pass = 0; pass < kSmoothingPasses; ++pass) {
        // Averages read the previous pass, not values already changed in this one.
        const std::vector<Station> old = stations;
        for (int i = 0; i <= last; ++i) {
            // The first and last stations of a circuit are the same place, so the neighbours
            // across the seam are last - 1 and 1. An open end stands in for its own missing
            // neighbour.
            const Station& before = old[i > 0 ? i - 1 : (closed ? last - 1 : 0)];
            const Station& after = old[i < last ? i + 1 : (closed ? 1 : last)];
            stations[i].center.y = (before.center.y + old[i].center.y + after.center.y) / 3;
            stations[i].halfWidth = (before.halfWidth + old[i].halfWidth + after.halfWidth) / 3;
            stations[i].verge = (before.verge + old[i].verge + after.verge) / 3;
        }
    }
}

void Course::LevelGrid(float height) {
    for (int i = 0; i <= SegmentCount(); ++i) {
        const float distance = static_cast<float>(i) * Spacing();
        // Negative before an open track's start line, which smoothstep turns into 0: all of that
        // road is level. Beyond the line the height is fixed up to 60, half free at 120 and wholly
        // free from 180.
        const float fromLine = closed ? std::min(distance, length - distance) : distance - StartLine();
        const float freedom = glm::smoothstep(kGridLength, kGridLength + 120, fromLine);
        stations[i].center.y = Lerp(height, stations[i].center.y, freedom);
    }
}

void Course::Orient() {
    extent = {stations.front().center, {}};
    for (int i = 0; i <= SegmentCount(); ++i) {
        const float distance = static_cast<float>(i) * Spacing();
        Station& station = stations[i];
        // On an open road At() clamps, so an end station takes its direction from its one
        // neighbour.
        const Vec3 before = At(distance - Spacing()).center, after = At(distance + Spacing()).center;
        station.forward = Normalized(after - before);
        station.right = Normalized(glm::cross(kUp, station.forward));
        const bool isEnd = !closed && (i == 0 || i == SegmentCount());
        // The second difference of the centres points into the bend. At radius 90 and spacing 7 it
        // is about 49 / 90 long, and dividing by 49 leaves 1 / 90.
        const Vec3 swerve = before + after - station.center * 2.0f;
        station.bend = isEnd ? 0 : glm::dot(swerve, station.right) / (Spacing() * Spacing());
        extent = extent.Union({station.center, {}});
    }
    if (closed) stations.back() = stations.front();
}

Course::Station Course::At(float distance) const {
    const float index = (closed ? Repeat(distance, length) : std::clamp(distance, 0.0f, length)) / Spacing();
    // At the very end the index equals the segment count; the last segment is used with t = 1, so
    // b stays in range.
    const int segment = std::min(static_cast<int>(index), SegmentCount() - 1);
    const float t = index - static_cast<float>(segment);
    const Station &a = stations[segment], &b = stations[segment + 1];
    return {Lerp(a.center, b.center, t),
            Normalized(Lerp(a.forward, b.forward, t)),
            Normalized(Lerp(a.right, b.right, t)),
            Lerp(a.halfWidth, b.halfWidth, t),
            Lerp(a.verge, b.verge, t),
            Lerp(a.bend, b.bend, t)};
}

// Turn in radians over the road it took: on an arc of radius 90, a span of 45 sees 1 radian in 90
// units, or 1 / 90.
float Course::BendAround(float distance, float span) const {
    return DeltaAngle(At(distance - span).Heading(), At(distance + span).Heading()) * kDegToRad / (2 * span);
}

Course::Nearest Course::NearestTo(Vec2 place) const {
    // The segment count is a multiple of this, so the last station is tried too. The best one
    // tried is normally within two spacings of the goal, which is what one pass below can slide.
    constexpr int kStride = 4;
    int best = 0;
    float bestSquare = 1e30f;
    for (int i = 0; i <= SegmentCount(); i += kStride) {
        const float x = stations[i].center.x - place.x, z = stations[i].center.z - place.y;
        if (x * x + z * z < bestSquare) {
            bestSquare = x * x + z * z;
            best = i;
        }
    }
    // Slides along the road until the place lies square to it.
    float distance = static_cast<float>(best) * Spacing();
    Station station = stations[best];
    for (int pass = 0; pass < 2; ++pass) {
        const float ahead = glm::dot(place - OnMap(station.center), OnMap(station.forward));
        distance += std::clamp(ahead, -2 * Spacing(), 2 * Spacing());
        station = At(distance);
    }
    if (closed) return {Repeat(distance, length), GapTo(station, place, false), station.center.y};
    // The distance is left unclamped until here, because an overshoot is the only sign that the
    // place lies beyond an end. Its size means nothing, since both passes may add to it.
    const bool isPastAnEnd = distance < 0 || distance > length;
    return {std::clamp(distance, 0.0f, length), GapTo(station, place, isPastAnEnd), station.center.y};
}

}  // namespace skidline
