/*
 * Answers ray queries and hands layer rules to the current simulation. A query sweeps a box along
 * the ray, has the simulation collect the solids near it, then tests each by its triangles if it
 * has them and by its convex shape otherwise. The collected lists live in per-thread buffers that
 * later queries overwrite.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/internal/simulation.h"

namespace skidline {

using physics::Shape;
using physics::Simulation;

// Writes the pair both ways round, so either layer's mask alone gives the answer. With layers 2
// and 5 and `collide` false, layer 2 ignores 5 and layer 5 ignores 2.
void Physics::SetLayersCollide(int a, int b, bool collide) {
    auto& ignores = Simulation::Current().layers.ignores;
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        ignores.at(own) = collide ? ignores.at(own) & ~MaskOf(other) : ignores.at(own) | MaskOf(other);
    }
}

// One-way, unlike the above: only the light layer's mask changes. It only adds, so a repeated call
// does no harm.
void Physics::SetLayerYields(int light, int heavy) {
    Simulation::Current().layers.yieldsTo.at(light) |= MaskOf(heavy);
}

namespace {

/// The solids that the ray may meet, placed; they last until the next call.
const std::vector<Shape*>& SolidsNear(const Ray& ray, float length, LayerMask layers,
                                      const RigidBody* except) {
    static thread_local std::vector<Shape*> nearby;
    nearby.clear();
    Simulation::Current().CollectSolids(physics::Aabb{ray.origin, ray.origin}.Swept(ray.direction * length),
                                        layers, nearby, except);
    return nearby;
}

std::optional<RayHit> Nearest(const Ray& ray, float length, const std::vector<Shape*>& solids) {
    std::optional<RayHit> nearest;
    for (const Shape* shape : solids) {
        const auto entry = shape->triangles ? shape->triangles->Intersect(ray, length)
                                            : Intersect(shape->convex, ray, length);
        // On a tie the earlier shape stays: hits at 5, 3 and 3 give the second.
        if (!entry || (nearest && nearest->distance <= entry->distance)) continue;
        nearest = {&shape->collider, ray.origin + ray.direction * entry->distance, entry->normal,
                   entry->distance};
    }
    return nearest;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers,
                                       const RigidBody* except) {
    return Nearest(ray, length, SolidsNear(ray, length, layers, except));
}

std::optional<RayHit> Physics::RaycastStatic(const Ray& ray, float length, LayerMask layers) {
    // Separate from the buffer in `SolidsNear`, so a static query leaves that list intact.
    static thread_local std::vector<Shape*> solids;
    solids.clear();
    Simulation::Current().CollectStaticSolids(
        physics::Aabb{ray.origin, ray.origin}.Swept(ray.direction * length), layers, solids);
    return Nearest(ray, length, solids);
}

bool Physics::RayHitsAny(const Ray& ray, float length, LayerMask layers, const RigidBody* except) {
    return std::ranges::any_of(SolidsNear(ray, length, layers, except), [&](const Shape* shape) {
        // Whoever leaves out a body casts from it, mostly one ray a step much like the last.
        return shape->triangles ? shape->triangles->Crosses(ray, length, except)
                                : Intersect(shape->convex, ray, length).has_value();
    });
}

void Physics::MeasureBodies() {
    Simulation::Current().MeasureBodies();
}

}  // namespace skidline
