#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convex.h"
#include "engine/physics/internal/triangle_tree.h"
#include "engine/scene/scene_object.h"

struct btDbvtNode;

namespace skidline::physics {

struct Body;

/// An enabled collider, as the physics holds it.
struct Shape {
    Shape(Collider& source, unsigned serial) : collider(source), object(source.Object()), id(serial) {}

    // What every move of the shape's object reads and writes comes first, together.
    Collider& collider;
    const SceneObject& object;  ///< The collider's.
    Body* body = nullptr;       ///< Null when static.
    /// Its body's object, at hand for every move of the shape's object, which asks whether it moves with it.
    const SceneObject* bodyObject = nullptr;
    bool stale = true;           ///< Its object has moved since `Place` or `PlaceBounds`.
    bool outlined = false;       ///< `convex` is whole, and not only its bounds.
    bool queued = false;         ///< Waiting to be filed under a body or in the tree.
    const unsigned id;           ///< Orders pairs the same way in every run.
    btDbvtNode* leaf = nullptr;  ///< Its place in the tree of static shapes.

    Convex convex;                            ///< For a static mesh, only its bounds.
    std::unique_ptr<TriangleTree> triangles;  ///< Only for a static mesh.
    std::unique_ptr<Hull> hull;               ///< Only for a mesh on a body.
    Aabb reach;                               ///< All that it may touch in this step.

    int Layer() const { return object.Layer(); }
    /// Brings the geometry up to date with the collider and its object.
    void Place() {
        if (stale || !outlined) PlaceAnew();
    }
    /// For a trigger box, brings only `convex.bounds` up to date, and places any other shape. A body's reach
    /// needs no more, and a trigger seldom meets anything: a car's shove volume meets only props. A box's
    /// corners and faces cost several times its bounds; `Place` completes them where the bounds were found.
    void PlaceBounds() {
        // A trigger made solid since its bounds were placed needs the rest of its outline too.
        if (collider.isTrigger && collider.GetKind() == Collider::Kind::Box) return PlaceTriggerBounds();
        Place();
    }

private:
    void PlaceAnew();
    void PlaceTriggerBounds();
};

/// Sets `convex` to a box or sphere collider's shape, or to a mesh collider's bounding box.
void Outline(const Collider& collider, Convex& convex);

}  // namespace skidline::physics
