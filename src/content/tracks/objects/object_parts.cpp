/*
 * Attaches ready-set components to scene objects and, where a caller may want to adjust them,
 * hands the component back.
 */
#include "content/tracks/objects/object_parts.h"

#include "engine/render/particle_system.h"
#include "race/track/rotater.h"

namespace skidline {

MeshRenderer& AddLook(SceneObject& object, SharedMesh mesh, float drawDistance, Material material) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), material);
    renderer.maxDistance = drawDistance;
    return renderer;
}

BoxCollider& AddTrigger(SceneObject& object, Vec3 center, Vec3 size) {
    auto& volume = object.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.center = center;
    volume.size = size;
    return volume;
}

ParticleSystem& AddBurst(SceneObject& parent, std::string name, int count, Color color) {
    SceneObject& emitter = parent.AddChild(std::move(name));
    emitter.SetLocalEuler({-90, 0, 0});
    auto& particles = emitter.Add<ParticleSystem>();
    particles.looping = false;
    particles.duration = 0.1f;
    // With no steady rate and no looping, the burst is all that comes out of a play.
    particles.rate = 0;
    particles.burst = count;
    particles.lifetime = {0.4f, 0.9f};
    particles.drag = 1.5f;
    particles.startColor = color;
    // The same colour at alpha 0, so the particles fade without changing hue; a caller may set
    // another afterwards, as AddPuff does for fire.
    particles.endColor = color.WithAlpha(0);
    return particles;
}

void KeepTurning(SceneObject& object, Vec3 speed) {
    auto& rotater = object.Add<Rotater>();
    rotater.objsToRotate = {object};
    rotater.rotationSpeed = speed;
}

}  // namespace skidline
