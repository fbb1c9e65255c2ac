#pragma once

#include "engine/scene/template.h"

namespace skidline {

/// The surviving host of the ad, purchase and notification fronts.
Template ServicesTemplate();

}  // namespace skidline
