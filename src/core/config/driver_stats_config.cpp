/*
 * Pairs each handling value with its JSON key, so that `ReadDriverPresets` can fill a preset
 * through `FromAsset`; no range is checked here.
 */
#include "core/config/driver_stats_config.h"

#include "support/record_json.h"

namespace skidline {

void DriverStatsConfig::Describe(RecordFields& field) {
    field("topSpeed", topSpeed);
    field("accel", accel);
    field("rotation", rotation);
    field("rotationVelostity", rotationVelostity);
    field("angDragGround", angDragGround);
    field("angDragAir", angDragAir);
    field("carGravity", carGravity);
    field("pushYForce", pushYForce);
    field("pushZForce", pushZForce);
}

}  // namespace skidline
