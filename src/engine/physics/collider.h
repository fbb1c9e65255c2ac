#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace skidline {

class RigidBody;

/// What a collider is made of, for the sounds and sparks of `ImpactEffects`.
enum class SurfaceMaterial { Stone, Metal, Rubber, Soft };

/// A solid shape or a trigger volume, on its own object's layer. Without a body at or above it, it is static.
class Collider : public Component {
public:
    bool isTrigger = false;
    float friction = 0.6f;  ///< Two colliders' values multiply.
    float bounciness = 0;
    SurfaceMaterial material = SurfaceMaterial::Stone;

    RigidBody* Body() const;
    Bounds WorldBounds() const;
};

class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
};

/// The exact triangles when static, their convex hull on a body.
class MeshCollider : public Collider {
public:
    const SharedMesh& GetMesh() const;
    void SetMesh(SharedMesh value);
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
    Vec3 relativeVelocity;  ///< The other's minus this one's, before the step.
    Vec3 impulse;           ///< Over all contacts.
    std::span<const ContactPoint> contacts;
};

}  // namespace skidline
