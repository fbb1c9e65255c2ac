#pragma once

#include "engine/scene/component.h"

namespace skidline {

class DriftController;

/// Levels a car in flight and turns a tipped one back, so that jumps and crashes end on the wheels; and
/// swings one round that stands nose to a wall, where it has no speed to steer with.
class SelfRighting : public Component {
public:
    float strength = 14;      ///< Radians/s² for each radian of tilt.
    float steepestRoad = 20;  ///< On the ground, only tilt beyond this many degrees counts.
    float pivotRate = 2;      ///< Against a wall, radians/s.

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnCollisionStay(const Collision& touch) override;
    /// An up axis whose height is at least this leans surely less than `allowed` radians, which are more
    /// than none; worked out again only when they change.
    double SurelyWithin(float allowed);

    Ref<DriftController> car;
    float allowedRead = 0;
    double surelyWithin = 2;
};

}  // namespace skidline
