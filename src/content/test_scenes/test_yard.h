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

/// Both face a car that drives along z.
void AddRamp(Vec3 position);
void AddWall(Vec3 position);

/// A car that the arrows drive.
SceneObject& AddDrivenCar(Vec3 position);

/// Says what to do in the scene, on a canvas that is returned for more.
SceneObject& AddNote(std::string text);

/// The scene's camera and ears, standing still.
void AddFixedCamera(Vec3 position, Vec3 target);

/// The scene's camera and ears, behind the target.
FollowCamera& AddChaseCamera(SceneObject& target);

}  // namespace skidline
