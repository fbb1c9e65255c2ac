#pragma once

#include <array>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace skidline {

/// The six planes around what a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

/// What there is to draw from one viewpoint, culled and in drawing order. Good for one frame.
struct SceneView {
    struct Item {
        const MeshRenderer* renderer;
        float distance;
    };

    /// Raised as a camera's view is made, before it looks at anything: for what is worked out only to be
    /// drawn, which then costs nothing in the frames that nobody draws.
    static inline Event<> OnMaking;

    /// What a camera sees in a picture of that size.
    static SceneView Of(const Camera& camera, Vec2 pixels);
    /// The model's solid meshes, filling a square, under a light that comes from over the viewer's shoulder.
    static SceneView PortraitOf(const SceneObject& model, Vec3 cameraEuler);

    bool Sees(const Component& component) const {
        return component.IsEnabled() && (layers & MaskOf(component.Object().Layer())) != 0;
    }

    Vec3 eye;
    Quat facing;
    Mat4 worldToClip;
    Frustum frustum;
    LayerMask layers = 0;  ///< Of the particles, trails and marks that show.
    const Environment* environment = nullptr;
    Vec3 toSun;
    std::vector<Item> opaque;   ///< Nearest first, so that hidden pixels are never shaded.
    std::vector<Item> blended;  ///< Farthest first.
};

}  // namespace skidline
