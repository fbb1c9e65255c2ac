#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace skidline {
class MeshCollider;
class MeshRenderer;
}  // namespace skidline

namespace skidline::Brev_ADS {

/// One dent in one mesh. Each call touches only its own vertex, so calls may run side by side.
struct DeformJob {
    std::span<Vec3> vertices;
    std::span<int> deformationCounts;
    float effectiveRadius = 0;
    float deformationIntensity = 0;
    float deformationSmoothness = 0;
    int maxDeformationsPerVertex = 0;
    Vec3 contactPoint;  ///< In the world.
    Vec3 localNormal;
    Mat4 localToWorld;

    void Execute(int index) const;
};

/// Dents a body's meshes where a hard collision strikes it.
class ArcadeDamageSystem : public Component {
public:
    std::vector<Ref<MeshRenderer>> ObjectMeshFilters;    ///< What may deform; empty entries are skipped.
    std::vector<Ref<MeshCollider>> ObjectMeshColliders;  ///< The collider of the mesh at the same index.
    bool updateColliders = false;                        ///< A dented mesh's collider becomes a plain box.
    float deformationIntensity = 1;                      ///< Times the smoothness, the depth of a dent.
    float deformationSmoothness = 0.5f;
    float deformationRadius = 0.5f;  ///< World units.
    int maxDeformationsPerVertex = 3;
    float collisionImpulseThreshold = 7000;  ///< Must be exceeded.
    Event<> onDeformationApplied;
    Event<> onDeformationReset;

    /// Pushes the vertices near a world point along a world direction.
    void ApplyGlobalDeformation(Vec3 contactPoint, Vec3 contactNormal);
    /// Restores the shapes that the meshes had at the start.
    void ResetDeformation();
    /// Gives the collider the box of `SimplifyMesh`, whatever the mesh.
    static void UpdateColliderMesh(MeshCollider& collider, const Mesh& mesh);
    static SharedMesh SimplifyMesh();
    /// Fills both lists from the mesh colliders at and below this object.
    void DetectChildMeshesAndColliders();

private:
    void OnStart() override { CaptureShapes(); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& hit) override;

    void CaptureShapes();
    bool IsDeformable(size_t index) const;
    void Dent(size_t index, Vec3 contactPoint, Vec3 contactNormal);
    void ShowCurrentShape(size_t index);

    // One entry for each filter, empty ones included.
    std::vector<std::shared_ptr<Mesh>> deformingMeshes;
    std::vector<std::vector<Vec3>> originalVerticesList;
    std::vector<std::vector<Vec3>> currentVerticesList;
    std::vector<std::unordered_map<int, int>> deformationCountsList;  ///< Only vertices that have moved.

    Vec3 lastContactPoint;
    bool showDeformationGizmos = false;
};

}  // namespace skidline::Brev_ADS
