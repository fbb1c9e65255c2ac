#pragma once

#include "engine/scene/component.h"

namespace skidline {

class ConfigurableJoint;

/// Stiffens the joint that a wheel hangs on.
class WheelStabilazer : public Component {
public:
    Ref<ConfigurableJoint> joint;  ///< Empty for the one on this object.

private:
    void OnCreate() override;
};

}  // namespace skidline
