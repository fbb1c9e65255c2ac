#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

/// Keeps the `MeshRenderer` on its object showing a flat band along the `Spline` there, as that changes
/// shape.
class SplineRibbon : public Component {
public:
    /// The band runs straight from one cut across it to the next.
    struct Section {
        float fraction;
        float width;
        Color color;
    };

    std::vector<Section> sections;  ///< From the start to the end.
    Vec3 normal = kUp;              ///< The way it faces, in the object's axes.

private:
    void OnLateFrame() override;

    std::vector<Vec3> shownPoints;
};

}  // namespace skidline
