#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace skidline {

/// How a mesh's vertex colours are shown.
struct Material {
    enum class Blend { Opaque, Alpha, Additive };

    Color baseColor;  ///< Multiplies the vertex colours.
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool doubleSided = false;
};

/// One renderer's departures from its material.
struct MaterialPropertyBlock {
    std::optional<Color> baseColor;
};

/// Draws a mesh at its object's pose while it is enabled.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh shape, Material look = {}) : mesh(std::move(shape)), material(look) {}

    SharedMesh mesh;
    Material material;
    std::optional<MaterialPropertyBlock> propertyBlock;
    float minDistance = 0;    ///< Drawn only while its bounds' centre is at least this far from the camera,
    float maxDistance = 1e9;  ///< and nearer than this; a pair of renderers makes two levels of detail.

    /// This renderer's own copy of the mesh, made on the first call, to change and then `Commit`.
    Mesh& OwnMesh() {
        if (!ownMesh || ownMesh != mesh) mesh = ownMesh = std::make_shared<Mesh>(mesh ? *mesh : Mesh());
        return *ownMesh;
    }

private:
    std::shared_ptr<Mesh> ownMesh;
};

}  // namespace skidline
