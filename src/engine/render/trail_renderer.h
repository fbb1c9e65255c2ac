#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace skidline {

/// A glowing ribbon along the path that its object has just taken.
class TrailRenderer : public Component {
public:
    bool emitting = true;
    float seconds = 0.3f;  ///< How long each piece lasts.
    float width = 0.2f;    ///< At the head; it tapers to nothing.
    Color color;
};

}  // namespace skidline
