#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

/// The scene's tyre marks: strips in one ring of segments, whose oldest are reused.
class SkidMarks : public Component {
public:
    float width = 0.32f;

    /// Continues the strip that ends in segment `previous`, or starts one for -1, and returns its new end.
    /// The intensity is the opacity, capped at 1. A negative one, or one that is not a number, lays nothing
    /// and returns -1.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int previous);
};

}  // namespace skidline
