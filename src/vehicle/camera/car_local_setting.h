#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

/// Where the race camera sits for this car.
class CarLocalSetting : public Component {
public:
    Vec3 followOffset{0, 2, -6.6f};  ///< In the car's axes; x is not used.
};

}  // namespace skidline
