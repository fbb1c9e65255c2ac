#include "engine/physics/internal/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/internal/bullet_math.h"

namespace skidline::physics {
namespace {

Vec3 Transformed(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

struct Collector : btTriangleCallback {
    Collector(const Mat4& matrix, std::vector<Triangle>& list) : toWorld(matrix), found(list) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        Triangle& triangle = found.emplace_back();
        for (size_t i = 0; i < 3; ++i) triangle[i] = Transformed(toWorld, FromBullet(corners[i]));
    }

    const Mat4& toWorld;
    std::vector<Triangle>& found;
};

struct NearestHit : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) : triangles(std::make_unique<btTriangleMesh>()) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return ToBullet(mesh.positions.at(mesh.indices[i + k])); };
        const btVector3 a = corner(0), b = corner(1), c = corner(2);
        const bool hasArea = (b - a).cross(c - a).length2() > 1e-10f;
        if (hasArea) triangles->addTriangle(a, b, c);
    }
    if (triangles->getNumTriangles() > 0)
        tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::Place(const Mat4& matrix) {
    toWorld = matrix;
    toLocal = glm::inverse(matrix);
}

void TriangleTree::Collect(const Aabb& box, std::vector<Triangle>& found) const {
    if (!tree) return;
    const Bounds local = Bounds::FromCorners(box.min, box.max).Transformed(toLocal);
    Collector collector(toWorld, found);
    tree->processAllTriangles(&collector, ToBullet(local.Min()), ToBullet(local.Max()));
}

std::optional<RayEntry> TriangleTree::Intersect(const Ray& ray, float length) const {
    if (!tree) return std::nullopt;
    const btVector3 from = ToBullet(Transformed(toLocal, ray.origin));
    const btVector3 to = ToBullet(Transformed(toLocal, ray.origin + ray.direction * length));
    NearestHit hit(from, to);
    tree->performRaycast(&hit, from, to);
    if (!hit.normal) return std::nullopt;
    return RayEntry{hit.m_hitFraction * length, Normalized(*hit.normal * glm::mat3(toLocal))};
}

}  // namespace skidline::physics
