#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace skidline {

/// A breakable prop of `assets/props.json`, standing on its origin; empty for an unknown name.
Template PropTemplate(std::string_view name);

std::vector<std::string> PropNames();

}  // namespace skidline
