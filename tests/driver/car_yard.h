#pragma once

#include <string_view>

#include "driver/stage.h"
#include "vehicle/drift_controller.h"

namespace skidline::test {

/// A stage with flat asphalt, on which to try the catalogue's vehicles.
class CarYard : public Stage {
public:
    CarYard();

    /// Stands it on the ground, ready to drive; it starts with the next frame.
    DriftController& Park(std::string_view vehicle, Vec3 position = {}, float heading = 0);
    void AddWall(Vec3 center, Vec3 size);
};

}  // namespace skidline::test
