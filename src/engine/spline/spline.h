#pragma once

#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace skidline {

/// A smooth line through points given in its object's space, which may be moved and turned but not scaled.
/// A fraction runs from 0 at point 0 to 1 at the end, which on a closed spline is point 0 again, in
/// proportion to length.
class Spline : public Component {
public:
    struct Sample {
        Vec3 position;
        Vec3 forward = kForward;
    };

    /// Projectors that are already on it need `SetSpline` again.
    void SetPoints(std::vector<Vec3> localPoints, bool closed);
    const std::vector<Vec3>& Points() const { return points; }
    int PointCount() const { return static_cast<int>(points.size()); }
    bool IsClosed() const { return isClosed; }

    /// The child object that stands at a point, facing along the line.
    SceneObject& Node(int index) const;
    double NodeFraction(int index) const;

    float Length() const { return vertices.empty() ? 0 : vertices.back().distance; }
    /// From the start.
    float LengthTo(double fraction) const;
    /// In world space. The fraction is clamped.
    Sample At(double fraction) const;
    Sample LocalAt(double fraction) const;

private:
    friend class SplineProjector;

    /// A corner of the dense polyline that stands in for the curve.
    struct Vertex {
        Vec3 position;
        Vec3 forward = kForward;
        float distance = 0;
        int node = -1;  ///< The point that it is, if any.
    };

    void Tessellate();
    void PlaceNode(int index) const;

    std::vector<Vec3> points;
    bool isClosed = false;
    std::vector<Vertex> vertices;  ///< On a closed spline the last repeats the first.
    std::vector<int> vertexOfNode;
    mutable std::vector<Ref<SceneObject>> nodes;  ///< Made on first use.
};

/// Anything that follows a spline or projects onto one.
class SplineUser : public Component {
public:
    void SetSpline(Spline* value);
    double Fraction() const { return fraction; }

protected:
    /// Puts the object on the spline, wrapping the distance on a closed one and clamping it on an open one.
    void MoveTo(double distance);

    Ref<Spline> spline;
    double fraction = 0;

private:
    virtual void OnSplineSet() {}
};

/// Tracks the nearest place on the spline in each fixed step, searching around its last result, so that it
/// never hops to another stretch that runs close by. A target that leaps is found afresh and passes no nodes.
class SplineProjector : public SplineUser {
public:
    Ref<SceneObject> target;  ///< What is projected; its own object when empty.
    /// The points passed in one step, in either direction, raised after the fraction has changed.
    Event<std::span<const int>> onNodesPassed;

    /// For a target that was put down at or near a point: goes on from there, as if it had just passed it.
    void ResumeFromNode(int index);

private:
    void OnCreate() override;
    void OnSplineSet() override;

    /// Where the target stands, in the spline's axes.
    Vec3 TargetPoint();
    void Project();
    int NearestSegment(Vec3 point) const;
    void Walk(Vec3 point);

    static constexpr int kLost = -1;
    int segment = kLost;  ///< The polyline's last vertex stands for the end of an open spline.
    Vec3 lastPoint;
    std::vector<int> passed;
    /// Whether the spline's axes stood where they were modelled, read at that count of their stalings.
    struct AxesRead {
        std::uint64_t stalings = ~std::uint64_t{0};  // Never a real count.
        bool inPlace = false;
    } axesRead;
};

/// Puts its object at a distance along the spline.
class SplinePositioner : public SplineUser {
public:
    void SetDistance(float distance) { MoveTo(distance); }
};

/// Carries its object along the spline while `follow` is set, to the end or round and round.
class SplineFollower : public SplineUser {
public:
    bool follow = false;
    float speed = 10;  ///< Units/s.

private:
    void OnFrame() override;
};

}  // namespace skidline
