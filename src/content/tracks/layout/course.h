#pragma once

#include <vector>

#include "engine/math/math.h"

namespace skidline {

/// A corner of the polygon that a road follows.
struct ControlPoint {
    Vec3 position;
    float radius = 90;  ///< Of the arc that rounds the corner off.
    float width = 26;   ///< Of the paved road.
    float verge = 7;    ///< Drivable ground between the road and each barrier.
};

/// How far before and after a control point its arc leaves the polygon; 0 at the ends of an open road.
float CornerCut(const std::vector<ControlPoint>& points, bool closed, int index);

/// The shape of a track: straights and arcs, measured by the distance from the first control point.
class Course {
public:
    /// Level road on either side of the start line, so that the grid stands flat.
    static constexpr float kGridLength = 60;
    /// Road after an open track's finish, on which the cars come to rest.
    static constexpr float kRunOut = 190;

    /// A cross-section of the road, which is level from side to side.
    struct Station {
        Vec3 center;
        Vec3 forward = kForward;  ///< Follows the slope.
        Vec3 right = kRight;
        float halfWidth = 0;
        float verge = 0;
        float bend = 0;  ///< 1 / radius, positive to the right.

        /// From the centre to a barrier.
        float Reach() const { return halfWidth + verge; }
        Vec3 Point(float side, float up = 0) const { return center + right * side + kUp * up; }
        Quat Rotation() const { return LookRotation(forward); }
        float Heading() const { return std::atan2(forward.x, forward.z) * kRadToDeg; }
    };

    /// Where the road is, seen from a place on the map.
    struct Nearest {
        float distance = 0;  ///< Along the road.
        float gap = 0;       ///< To the barrier; negative between the barriers.
        float height = 0;    ///< Of the road there.
    };

    Course() = default;
    Course(const std::vector<ControlPoint>& points, bool isClosed);

    bool IsClosed() const { return closed; }
    float Length() const { return length; }
    float StartLine() const { return closed ? 0 : kGridLength + 10; }
    float FinishLine() const { return closed ? length : length - kRunOut; }

    /// Evenly spaced from 0 to the length, both included.
    const std::vector<Station>& Stations() const { return stations; }
    int SegmentCount() const { return static_cast<int>(stations.size()) - 1; }
    float Spacing() const { return length / static_cast<float>(SegmentCount()); }

    /// The distance wraps on a circuit and is clamped on an open road.
    Station At(float distance) const;
    /// The mean bend within `span` of a distance.
    float BendAround(float distance, float span) const;
    Nearest NearestTo(Vec2 place) const;
    /// Around the centre line.
    const Bounds& Extent() const { return extent; }

private:
    void Smooth();
    void LevelGrid(float height);
    void Orient();

    std::vector<Station> stations;
    Bounds extent;
    float length = 0;
    bool closed = false;
};

/// A point of the world on the map, which is seen from above: (x, z).
inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace skidline
