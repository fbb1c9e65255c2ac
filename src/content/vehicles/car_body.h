#pragma once

#include <string>
#include <vector>

#include "content/models/model_library.h"
#include "content/vehicles/chassis.h"

namespace skidline {

/// The physical size that a car's model asks for; `assets/models/cars/shared.txt` lists its points.
ChassisDimensions DimensionsOf(const Model& model);

/// A child at a model's point.
SceneObject& AddAt(SceneObject& parent, const Model::Point& point);

/// Adds what is seen of a standing car: panels that dent and fall off, wheels and stock parts. As an
/// opponent or in traffic, the car starts in one of the `repaints`.
void AddCarBody(SceneObject& root, const Chassis& chassis, const Model& model,
                const std::vector<Color>& repaints);

}  // namespace skidline
