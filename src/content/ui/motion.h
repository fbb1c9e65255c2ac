#pragma once

#include "content/ui/place.h"

/// Idle motions that draw the eye. They run on real time while the object is active, and return the object.
/// Each owns what it moves, so give it an object that no view, layout or tween moves in the same way.
namespace skidline::kit {

/// Swells and shrinks by that share of its size.
SceneObject& Pulse(Node object, float amount = 0.04f, float period = 1.1f);
/// Clockwise.
SceneObject& Spin(Node object, float degreesPerSecond);
/// Floats up and down by that many layout units.
SceneObject& Bob(Node object, float height = 10, float period = 1.8f);
/// Rocks from side to side.
SceneObject& Wobble(Node object, float degrees = 6, float period = 0.9f);

/// Makes the label's object jump whenever its text changes; by that share of its size.
SceneObject& PopOnChange(Node label, float amount = 0.3f);

}  // namespace skidline::kit
