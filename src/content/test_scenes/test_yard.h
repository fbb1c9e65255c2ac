#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

// What the test scenes are built from.
namespace skidline {

class FollowCamera;

/// A fenced, chequered square of ground at y = 0.
void AddYard();

/// Gives the object a box that is both seen and solid.
Collider& AddSolidBox(SceneObject& object, Vec3 size, Color color);

/// The scene's camera and ears, behind the target.
FollowCamera& AddChaseCamera(SceneObject& target);

}  // namespace skidline
