#pragma once

#include <string_view>
#include <vector>

#include "content/models/model_library.h"

namespace skidline {

class ModelLine;

/// The options that say where a statement's copies stand.
inline constexpr std::string_view kPlacementOptions = "at on turn scale mirror mirrorz repeat around";

/// Reads "name", "#rrggbb[aa]", or either followed by "*0.8" to shade it.
Color ResolveColor(const ModelLine& line, std::string_view word, const ModelColors& colors);

/// The mesh of a shape statement, before it is placed.
Mesh BuildShape(const ModelLine& line, const ModelColors& colors);

/// One matrix for each copy. `bottom` is the shape's lowest y, which `on` stands it on.
std::vector<Mat4> Placements(const ModelLine& line, float bottom);

}  // namespace skidline
