#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skidline {

class SceneObject;

// The models in `assets/models/cars/parts.txt`, by their own names, such as "wheel_star".

std::vector<std::string> PartModelNames();
bool HasPartModel(std::string_view name);
/// One child with a renderer for each group of the model.
void AddPartMeshes(SceneObject& parent, std::string_view name);

}  // namespace skidline
