/*
 * Dents meshes where a hard collision lands and can restore them. `CaptureShapes` gives each
 * renderer its own mesh and keeps original vertices, current vertices and dent counts in lists
 * that share the index of `ObjectMeshFilters`. A collision above the threshold runs `Dent` on the
 * deformable meshes; it moves vertices in parallel and publishes them through `ShowCurrentShape`,
 * which `ResetDeformation` also uses. A mesh without a captured copy is skipped.
 */
#include "vehicle/damage/arcade_damage_system.h"

#include "engine/base/log.h"
#include "engine/base/parallel.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace skidline::Brev_ADS {
namespace {

constexpr int kVerticesPerBatch = 64;

}  // namespace

void DeformJob::Execute(int index) const {
    // Measured in world space, so the object's scale does not change the reach of a dent; the
    // vertex itself is moved in local space.
    const float distance = glm::distance(Vec3(localToWorld * Vec4(vertices[index], 1)), contactPoint);
    if (distance > effectiveRadius || deformationCounts[index] >= maxDeformationsPerVertex) return;
    // Full at the contact and zero at the edge. With radius 1 and distance 0.25 it is 0.75;
    // intensity 0.2 and smoothness 0.5 then move the vertex by 0.075.
    const float falloff = 1 - InverseLerp(0, effectiveRadius, distance);
    vertices[index] += localNormal * falloff * deformationIntensity * deformationSmoothness;
    ++deformationCounts[index];
}

void ArcadeDamageSystem::CaptureShapes() {
    const size_t count = ObjectMeshFilters.size();
    // A missing renderer keeps an empty entry, so that the indices still match.
    deformingMeshes.assign(count, nullptr);
    originalVerticesList.assign(count, {});
    deformationCountsList.assign(count, {});
    for (size_t i = 0; i < count; ++i) {
        MeshRenderer* filter = ObjectMeshFilters[i];
        if (!filter) continue;
        // A private copy, so that dents do not show on other objects that share the mesh. A
        // renderer without one gets an empty mesh, which has no vertices to move.
        deformingMeshes[i] = filter->mesh ? std::make_shared<Mesh>(*filter->mesh) : std::make_shared<Mesh>();
        deformingMeshes[i]->isDynamic = true;
        filter->mesh = deformingMeshes[i];
        originalVerticesList[i] = deformingMeshes[i]->positions;
    }
    currentVerticesList = originalVerticesList;
}

void ArcadeDamageSystem::OnFrame() {
    if (!showDeformationGizmos) return;
    DebugDraw::Sphere(lastContactPoint, 0.1f, Color::Hex(0xff0000), true);
    DebugDraw::Sphere(lastContactPoint, deformationRadius, Color::Hex(0xffeb04), false);
}

void ArcadeDamageSystem::OnCollisionEnter(const Collision& hit) {
    // An impulse exactly at the threshold leaves no dent.
    if (hit.contacts.empty() || glm::length(hit.impulse) <= collisionImpulseThreshold) return;
    ApplyGlobalDeformation(hit.contacts.front().point, hit.contacts.front().normal);
    onDeformationApplied.Raise();
}

void ArcadeDamageSystem::ApplyGlobalDeformation(Vec3 contactPoint, Vec3 contactNormal) {
    lastContactPoint = contactPoint;
    showDeformationGizmos = true;
    for (size_t i = 0; i < ObjectMeshFilters.size(); ++i) {
        if (IsDeformable(i)) Dent(i, contactPoint, contactNormal);
    }
}

bool ArcadeDamageSystem::IsDeformable(size_t index) const {
    // The size is tested before the entry is read, since the renderer list may be longer than what
    // was captured.
    return ObjectMeshFilters[index] && index < deformingMeshes.size() && deformingMeshes[index];
}

void ArcadeDamageSystem::Dent(size_t index, Vec3 contactPoint, Vec3 contactNormal) {
    const SceneObject& holder = ObjectMeshFilters[index]->Object();
    auto& moved = deformationCountsList[index];
    const int vertexCount = static_cast<int>(currentVerticesList[index].size());
    // The stored counts hold only vertices that have moved. They are spread into a plain array for
    // the job, because parallel batches could not insert into a shared map.
    std::vector<int> counts(vertexCount);
    for (const auto& [vertex, count] : moved) counts[vertex] = count;

    // `vertices` refers to the current list itself, so the job's results are already in place when
    // `ShowCurrentShape` copies them.
    const DeformJob job{.vertices = currentVerticesList[index],
                        .deformationCounts = counts,
                        .effectiveRadius = deformationRadius,
                        .deformationIntensity = deformationIntensity,
                        .deformationSmoothness = deformationSmoothness,
                        .maxDeformationsPerVertex = maxDeformationsPerVertex,
                        .contactPoint = contactPoint,
                        .localNormal = Normalized(holder.ToLocalDirection(contactNormal)),
                        .localToWorld = holder.LocalToWorld()};
    // Each call touches only the vertex and count at its own index, so the batches need no lock.
    ParallelFor(vertexCount, kVerticesPerBatch, [&job](int vertex) { job.Execute(vertex); });

    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        if (counts[vertex] > 0) moved[vertex] = counts[vertex];
    }
    ShowCurrentShape(index);
}

void ArcadeDamageSystem::ShowCurrentShape(size_t index) {
    Mesh& mesh = *deformingMeshes[index];
    mesh.positions = currentVerticesList[index];
    mesh.RecalculateNormals();
    mesh.Commit();
    // Colliders are matched to meshes by index, and their list may be shorter or have gaps.
    if (updateColliders && index < ObjectMeshColliders.size() && ObjectMeshColliders[index]) {
        UpdateColliderMesh(*ObjectMeshColliders[index], mesh);
    }
}

void ArcadeDamageSystem::ResetDeformation() {
    for (size_t i = 0; i < ObjectMeshFilters.size(); ++i) {
        if (!IsDeformable(i)) continue;
        currentVerticesList[i] = originalVerticesList[i];
        // With the counts gone, each vertex can again be moved up to `maxDeformationsPerVertex`
        // times.
        deformationCountsList[i].clear();
        ShowCurrentShape(i);
    }
    showDeformationGizmos = false;
    Log::Info("Mesh deformations reset to original shapes.");
    onDeformationReset.Raise();
}

void ArcadeDamageSystem::UpdateColliderMesh(MeshCollider& collider, const Mesh& /*mesh*/) {
    collider.SetMesh(SimplifyMesh());
}

// Builds a new box on each call, 2 wide, 1 high and 4 long, with its base at y 0. Corners 0 to 3
// lie at z -2 and 4 to 7 at z 2; every three indices form a triangle, two to a side.
SharedMesh ArcadeDamageSystem::SimplifyMesh() {
    auto box = std::make_shared<Mesh>();
    box->positions = {{-1, 0, -2}, {1, 0, -2}, {-1, 1, -2}, {1, 1, -2},
                      {-1, 0, 2},  {1, 0, 2},  {-1, 1, 2},  {1, 1, 2}};
    box->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    box->colors.resize(box->positions.size());
    box->RecalculateNormals();
    box->Commit();
    return box;
}

void ArcadeDamageSystem::DetectChildMeshesAndColliders() {
    ObjectMeshFilters.clear();
    ObjectMeshColliders.clear();
    // Both lists grow together, which keeps their indices paired. A collider whose object has no
    // renderer adds a null one, hence the null checks elsewhere.
    for (MeshCollider* collider : Object().GetAllInChildren<MeshCollider>()) {
        ObjectMeshColliders.emplace_back(collider);
        ObjectMeshFilters.emplace_back(collider->Object().Get<MeshRenderer>());
    }
    Log::Info("Detected {0} MeshFilters and {1} MeshColliders in children.", ObjectMeshFilters.size(),
              ObjectMeshColliders.size());
    // What was kept for the old list would be applied to the wrong meshes.
    if (!deformingMeshes.empty()) CaptureShapes();
}

}  // namespace skidline::Brev_ADS
