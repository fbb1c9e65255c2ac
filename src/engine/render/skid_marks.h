#pragma once

#include <vector>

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

    /// A line across the tyre's path.
    struct Edge {
        Vec3 center;
        Vec3 toSide;
        float opacity = 0;
    };
    /// The mark between two edges. The first of a strip has no length.
    struct Segment {
        Edge start, end;
    };
    const std::vector<Segment>& Segments() const { return ring; }

private:
    Segment* TrySegment(int number);

    std::vector<Segment> ring;
    int laid = 0;  ///< Segments are numbered as they are laid, so a reused one is never mistaken for the old.
};

}  // namespace skidline
