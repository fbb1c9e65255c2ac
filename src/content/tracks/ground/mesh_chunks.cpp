#include "content/tracks/ground/mesh_chunks.h"

#include "engine/scene/scene_object.h"

namespace skidline {

MeshBuilder& MeshChunks::At(Vec3 position) {
    const Vec3 square = glm::floor(position / size);
    return squares[{static_cast<int>(square.x), static_cast<int>(square.z)}];
}

void MeshChunks::AddTo(SceneObject& parent) {
    SceneObject& holder = parent.AddChild(name);
    for (auto& [square, mesh] : squares) {
        if (!mesh.IsEmpty()) holder.Add<MeshRenderer>(mesh.Build(), material).maxDistance = maxDistance;
    }
    squares.clear();
}

}  // namespace skidline
