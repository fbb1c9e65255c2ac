#pragma once

#include <map>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace skidline {

/// Merges static geometry into one mesh for each square of the map: few draws, yet small enough to cull.
class MeshChunks {
public:
    static constexpr float kAlwaysDrawn = 1e9f;

    /// A chunk is drawn while its middle is within `drawDistance` of the camera.
    MeshChunks(std::string chunkName, float squareSize, float drawDistance = kAlwaysDrawn, Material look = {})
        : name(std::move(chunkName)), size(squareSize), maxDistance(drawDistance), material(look) {}

    /// The chunk to which something at that place belongs.
    MeshBuilder& At(Vec3 position);
    /// Its stand-in beyond the draw distance, if anything is added to it.
    MeshBuilder& CoarseAt(Vec3 position);
    void AddTo(SceneObject& parent);

private:
    struct Chunk {
        MeshBuilder fine, coarse;
    };

    Chunk& ChunkAt(Vec3 position);

    std::string name;
    float size;
    float maxDistance;
    Material material;
    std::map<std::pair<int, int>, Chunk> squares;
};

}  // namespace skidline
