#pragma once

#include "content/ui/place.h"

namespace skidline::kit {

/// Which key does what in a race of this orientation, on a dark plate of about 860 x 156.
SceneObject& AddKeyLegend(Node parent, const Place& place);

}  // namespace skidline::kit
