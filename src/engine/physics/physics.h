#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace skidline {

class RigidBody;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Whether two layers meet at all, as solids or in triggers. Until told otherwise, all do.
void SetLayersCollide(int a, int b, bool collide);

/// Solids on `heavy` push those on `light` aside without feeling them, and pass through static ones.
void SetLayerYields(int light, int heavy);

/// The nearest solid collider along the ray, leaving out any that the ray starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = kAllLayers,
                              const RigidBody* except = nullptr);
/// As `Raycast`, among static solids alone, and leaving the simulation as it was: for what is worked out only
/// to be drawn, which may be asked at any time and must not steer anything.
std::optional<RayHit> RaycastStatic(const Ray& ray, float length, LayerMask layers = kAllLayers);
/// Whether `Raycast` would find anything, for less: it stops at the first solid that the ray meets.
bool RayHitsAny(const Ray& ray, float length, LayerMask layers = kAllLayers,
                const RigidBody* except = nullptr);

/// Files the colliders that wait to be, and measures every body that its shapes or scale have changed since
/// it was last measured, where it stands now: what a `Raycast` does besides.
void MeasureBodies();

}  // namespace Physics
}  // namespace skidline
