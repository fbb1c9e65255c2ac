#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

// The pieces that props and track objects are put together from.

namespace skidline {

class ParticleSystem;

MeshRenderer& AddLook(SceneObject& object, SharedMesh mesh, float drawDistance, Material material = {});

BoxCollider& AddTrigger(SceneObject& object, Vec3 center, Vec3 size);

/// A child that throws `count` fading particles upward each time that it is played.
ParticleSystem& AddBurst(SceneObject& parent, std::string name, int count, Color color);

/// Turns the object about its own axes for ever, in degrees a second.
void KeepTurning(SceneObject& object, Vec3 speed);

}  // namespace skidline
