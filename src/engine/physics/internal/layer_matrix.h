#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace skidline::physics {

/// How each layer treats each other one. Indexed by layer; empty masks mean that all meet as equals.
struct LayerMatrix {
    std::array<LayerMask, 32> ignores{};
    std::array<LayerMask, 32> yieldsTo{};

    bool Meet(int a, int b) const { return !(ignores.at(a) & MaskOf(b)); }
    bool Yields(int light, int heavy) const { return yieldsTo.at(light) & MaskOf(heavy); }
};

}  // namespace skidline::physics
