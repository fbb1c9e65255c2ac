/*
 * Keeps the simulation's shapes in step with the scene's colliders: enabling adds one, disabling
 * removes it, and a moved object only has its shape noted as changed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/simulation.h"

namespace skidline {

using physics::Simulation;

RigidBody* Collider::Body() const {
    return Object().GetInParent<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    physics::Convex outline;
    physics::Outline(*this, outline);
    return Bounds::FromCorners(outline.bounds.min, outline.bounds.max);
}

void Collider::Refresh() {
    // Without a shape there is nothing to rebuild, and the next OnEnable adds it anew.
    if (!shape) return;
    OnDisable();
    OnEnable();
}

void Collider::OnEnable() {
    Object().ReportMoves();
    Simulation::Current().Add(*this);
}

void Collider::OnDisable() {
    Simulation::Current().Remove(*this);
}

void Collider::OnMoved() {
    if (shape) Simulation::NoteChanged(*shape);
}

void MeshCollider::SetMesh(SharedMesh value) {
    mesh = std::move(value);
    Refresh();
}

}  // namespace skidline
