#pragma once

#include "engine/scene/component.h"

namespace skidline {

class RecordFields;

/// The handling that a car is given at the start of a race.
struct DriverStatsConfig {
    float topSpeed = 0;  ///< Units/s.
    float accel = 0;
    float rotation = 0;           ///< Degrees/s.
    float rotationVelostity = 0;  ///< The share of a turn that the velocity follows, 0 to 1.
    float angDragGround = 0;
    float angDragAir = 0;
    float carGravity = 0;
    float pushYForce = 0;
    float pushZForce = 0;

    void Describe(RecordFields& field);
};

/// A named preset of driver stats. The letter after "Drivers" is a Cyrillic Es.
class DriversСonfigObject : public Component {
public:
    DriverStatsConfig driversStats;
};

}  // namespace skidline
