#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace skidline {

class RigidBody;
namespace physics {
class Simulation;
struct Shape;
}  // namespace physics

/// What a collider is made of, for the sounds and sparks of `ImpactEffects`.
enum class SurfaceMaterial { Stone, Metal, Rubber, Soft };

/// A solid shape or a trigger volume, on its own object's layer. Without a body at or above it, it is static.
class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Mesh };

    bool isTrigger = false;
    float friction = 0.6f;  ///< Two colliders' values multiply.
    float bounciness = 0;   ///< The greater of two counts.
    SurfaceMaterial material = SurfaceMaterial::Stone;

    RigidBody* Body() const;
    Bounds WorldBounds() const;
    Kind GetKind() const { return kind; }
    /// Call after changing the size or centre of a collider that has already been through a step or a query.
    void Refresh();

protected:
    explicit Collider(Kind form) : kind(form) {}

private:
    friend class physics::Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Kind kind;
    physics::Shape* shape = nullptr;  ///< While enabled.
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}

    Vec3 center;
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}

    Vec3 center;
    float radius = 0.5f;
};

/// The exact triangles, solid from both sides, when static; their convex hull on a body or as a trigger.
class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(Kind::Mesh) {}

    const SharedMesh& GetMesh() const { return mesh; }
    void SetMesh(SharedMesh value);

private:
    SharedMesh mesh;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< From the other collider toward this one.
    Vec3 impulse;
};

/// A touch between two colliders, as one of them sees it. Valid only during the callback.
struct Collision {
    Collider* own = nullptr;
    Collider* other = nullptr;
    Vec3 relativeVelocity;                   ///< The other's minus this one's, before the step.
    Vec3 impulse;                            ///< Over all contacts.
    std::span<const ContactPoint> contacts;  ///< The hardest first; empty on exit.
};

}  // namespace skidline
