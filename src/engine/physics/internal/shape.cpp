/*
 * Brings a collider's outline to its object's present pose, either whole or, for a trigger box, by
 * its bounds alone. `stale` tells that the pose has yet to be taken over, and `outlined` whether
 * the convex itself was placed, not just its bounds.
 */
#include "engine/physics/internal/shape.h"

#include "engine/physics/internal/lanes.h"

namespace skidline::physics {

void Outline(const Collider& collider, Convex& convex) {
    const SceneObject& object = collider.Object();
    switch (collider.GetKind()) {
        case Collider::Kind::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            return convex.SetBox(object.LocalToWorld(), box.center, box.size);
        }
        case Collider::Kind::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(collider);
            const Vec3 scale = glm::abs(object.WorldScale());
            // A sphere cannot stretch, so the largest scale counts, whatever its sign: radius 0.5
            // at scale (1, -3, 2) becomes 1.5.
            return convex.SetSphere(ToVec3(PointToWorld(object.LocalToWorld(), sphere.center)),
                                    sphere.radius * std::max({scale.x, scale.y, scale.z}));
        }
        case Collider::Kind::Mesh: {
            const SharedMesh& mesh = static_cast<const MeshCollider&>(collider).GetMesh();
            const Aabb box = mesh && !mesh->positions.empty() ? Aabb::Around(mesh->positions) : Aabb();
            return convex.SetBox(object.LocalToWorld(), (box.min + box.max) / 2.0f, box.max - box.min);
        }
    }
}

void Shape::PlaceAnew() {
    // Builds the whole outline at the object's present pose: also after only the bounds were placed there.
    stale = false;
    outlined = true;
    if (collider.GetKind() != Collider::Kind::Mesh) return Outline(collider, convex);

    static const Mesh kEmpty;
    const SharedMesh& shared = static_cast<MeshCollider&>(collider).GetMesh();
    const Mesh& mesh = shared ? *shared : kEmpty;
    const Mat4& toWorld = object.LocalToWorld();
    // A mesh that moves or triggers is one convex hull; dropping the triangles makes `PairFinder`
    // test that instead. A fixed solid one keeps its triangles, with a box around them all.
    if (body || collider.isTrigger) {
        triangles.reset();
        if (!hull) hull = std::make_unique<Hull>(Hull::Around(mesh.positions));
        convex.SetHull(toWorld, *hull);
    } else {
        if (!triangles) triangles = std::make_unique<TriangleTree>(mesh);
        triangles->Place(toWorld);
        Outline(collider, convex);
    }
}

// Only for box colliders, as the cast is unchecked. The convex keeps its former outline until the
// shape is placed in full.
void Shape::PlaceTriggerBounds() {
    if (!stale) return;
    stale = outlined = false;
    const auto& box = static_cast<const BoxCollider&>(collider);
    convex.bounds = BoxBounds(object.LocalToWorld(), box.center, box.size);
}

}  // namespace skidline::physics
