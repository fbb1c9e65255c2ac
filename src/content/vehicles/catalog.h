#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace skidline {

/// Any vehicle of `assets/vehicles.json`, or an empty template for an unknown name. Its origin stands
/// `kRideHeight` above the road.
///
/// All carry `CarConfig`. Racers are ready for the grid; the police car has `PoliceAI`; traffic has a
/// `NeutralCarAI` that still needs its path.
Template CarTemplate(std::string_view name);

/// A wheel, hood or roof with its `CarPart`, or an empty template for an unknown name.
Template PartTemplate(std::string_view name);

/// The arrow on the road ahead of the player's car.
Template DirectionMarkerTemplate();

/// In file order.
std::vector<std::string> CarNames();
std::vector<std::string> PartNames();

}  // namespace skidline
