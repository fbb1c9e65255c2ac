#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace skidline {

class MeshRenderer;
struct Model;

/// Settles, as a car starts, what depends on the use that it was put to: an opponent's paint, a dent
/// threshold to match the mass that the grid gave it, and silence for a car shown in a window.
class CarFinish : public Component {
public:
    std::string modelName;
    std::vector<Ref<MeshRenderer>> panels;  ///< One for each group of the model.
    std::vector<Color> repaints;            ///< Empty keeps the model's own paint.
    float dentSpeed = 9;                    ///< The change of velocity that leaves a dent, units/s.

private:
    void OnStart() override;
    void Repaint();

    std::shared_ptr<const Model> painted;  ///< Shared with the cars of the same paint, and freed after them.
};

}  // namespace skidline
