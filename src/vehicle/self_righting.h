#pragma once

#include "engine/scene/component.h"

namespace skidline {

class DriftController;

/// Levels a car in flight and turns a tipped one back, so that jumps and crashes end on the wheels.
class SelfRighting : public Component {
public:
    float strength = 14;     ///< Radians/s² for each radian of tilt.
    float steepestRoad = 30;  ///< On the ground, only tilt beyond this many degrees counts.

private:
    void OnStart() override;
    void OnFixedStep() override;

    Ref<DriftController> car;
};

}  // namespace skidline
