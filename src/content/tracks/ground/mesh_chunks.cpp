/*
 * Sorts geometry into a builder for each map square, then turns every square into renderers under
 * one parent. Filling comes first, as adding to the scene takes the geometry and empties the
 * squares.
 */
#include "content/tracks/ground/mesh_chunks.h"

#include "engine/scene/scene_object.h"

namespace skidline {

MeshChunks::Chunk& MeshChunks::ChunkAt(Vec3 position) {
    // Rounding down keeps negative places apart: with a size of 140, x = -10 is in square -1.
    const Vec3 square = glm::floor(position / size);
    return squares[{static_cast<int>(square.x), static_cast<int>(square.z)}];
}

MeshBuilder& MeshChunks::At(Vec3 position) {
    return ChunkAt(position).fine;
}

MeshBuilder& MeshChunks::CoarseAt(Vec3 position) {
    return ChunkAt(position).coarse;
}

void MeshChunks::AddTo(SceneObject& parent) {
    SceneObject& holder = parent.AddChild(name);
    for (auto& [square, chunk] : squares) {
        if (chunk.fine.IsEmpty()) continue;
        const auto fine = std::make_shared<Mesh>(chunk.fine.Take());
        holder.Add<MeshRenderer>(fine, material).maxDistance = maxDistance;
        if (chunk.coarse.IsEmpty()) continue;
        // With the same bounds, one takes over exactly where the other stops.
        const auto coarse = std::make_shared<Mesh>(chunk.coarse.Take());
        fine->bounds = coarse->bounds = fine->bounds.Union(coarse->bounds);
        holder.Add<MeshRenderer>(coarse, material).minDistance = maxDistance;
    }
    squares.clear();
}

}  // namespace skidline
