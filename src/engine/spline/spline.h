#pragma once

#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace skidline {

/// A smooth line through points given in its object's space. A fraction runs from 0 at point 0 to 1 at the
/// end, which on a closed spline is point 0 again, in proportion to length.
class Spline : public Component {
public:
    struct Sample {
        Vec3 position;
        Vec3 forward = kForward;
    };

    void SetPoints(std::vector<Vec3> localPoints, bool closed);
    const std::vector<Vec3>& Points() const;
    int PointCount() const;
    bool IsClosed() const;

    /// The child object that stands at a point, facing along the line.
    SceneObject& Node(int index) const;

    float Length() const;
    /// From the start.
    float LengthTo(double fraction) const;
    /// In world space.
    Sample At(double fraction) const;
};

/// Anything that follows a spline or projects onto one.
class SplineUser : public Component {
public:
    Spline* GetSpline() const;
    void SetSpline(Spline* value);
    double Fraction() const;
};

/// Tracks the nearest place on the spline in each fixed step, searching around its last result.
class SplineProjector : public SplineUser {
public:
    Ref<SceneObject> target;  ///< What is projected; its own object when empty.
    /// The points passed in one step, in either direction, raised after the fraction has changed.
    Event<std::span<const int>> onNodesPassed;
};

/// Puts its object at a distance along the spline.
class SplinePositioner : public SplineUser {
public:
    void SetDistance(float distance);
};

/// Carries its object along the spline while `follow` is set.
class SplineFollower : public SplineUser {
public:
    bool follow = false;
    float speed = 10;
};

}  // namespace skidline
