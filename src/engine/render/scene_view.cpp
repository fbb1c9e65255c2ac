/*
 * Works out what there is to draw from one viewpoint, either a camera's or one made up to frame a
 * single model. Both ways choose mesh renderers, split them by blending and sort each list by
 * distance. The camera's way culls by layer, distance, size and frustum, while the portrait takes
 * every solid mesh and fits the picture around them. The meshes are pointed to and not copied, so
 * a view must not outlive them.
 */
#include "engine/render/scene_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/find.h"

namespace skidline {
namespace {

const Environment& DefaultEnvironment() {
    static const Environment defaults;
    return defaults;
}

Bounds WorldBounds(const MeshRenderer& renderer) {
    return renderer.mesh->bounds.Transformed(renderer.Object().LocalToWorld());
}

bool HasTriangles(const MeshRenderer& renderer) {
    return renderer.mesh && !renderer.mesh->indices.empty();
}

void AddItem(SceneView& view, const MeshRenderer& renderer, float distance) {
    const bool isOpaque = renderer.material.blend == Material::Blend::Opaque;
    (isOpaque ? view.opaque : view.blended).push_back({&renderer, distance});
}

// Stable, so that meshes at equal distances keep the order in which they were found.
void SortItems(SceneView& view) {
    std::ranges::stable_sort(view.opaque, std::less(), &SceneView::Item::distance);
    std::ranges::stable_sort(view.blended, std::greater(), &SceneView::Item::distance);
}

/// Leaves out far levels of detail, and shadows and glows, which would spoil the framing.
void CollectSolids(const SceneObject& object, std::vector<const MeshRenderer*>& solids) {
    // The root's own activity is not asked about, only that of its children.
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->IsEnabled() || !HasTriangles(*renderer) || renderer->minDistance > 0)
            continue;
        if (renderer->material.blend == Material::Blend::Opaque || renderer->material.lit) {
            solids.push_back(renderer);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) CollectSolids(*child, solids);
    }
}

/// Zooms and shifts the picture until the meshes' outline just fits it.
Mat4 FitToOutline(const Mat4& worldToClip, const std::vector<const MeshRenderer*>& solids) {
    constexpr float kFilled = 0.96f;
    // Starts inside out, so that the first point sets both. That needs the outline to lie within
    // -1 to 1, which the portrait's camera distance ensures.
    Vec2 min(1), max(-1);
    for (const MeshRenderer* solid : solids) {
        const Mat4 toClip = worldToClip * solid->Object().LocalToWorld();
        for (const Vec3& position : solid->mesh->positions) {
            const Vec4 clip = toClip * Vec4(position, 1);
            min = glm::min(min, Vec2(clip) / clip.w);
            max = glm::max(max, Vec2(clip) / clip.w);
        }
    }
    // An outline from -0.2 to 0.6 across, and less in height, gives a zoom of 1.92 / 0.8 = 2.4 and
    // a shift of -0.48, which puts its edges at -0.96 and 0.96. The floor of 0.001 avoids a
    // division by zero.
    const float zoom = 2 * kFilled / std::max({max.x - min.x, max.y - min.y, 0.001f});
    return ComposeMatrix(Vec3(-(min + max) / 2.0f * zoom, 0), {}, {zoom, zoom, 1}) * worldToClip;
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    // A point is inside when each of x, y and z lies between -w and w in clip space, so each plane
    // is the last row plus or minus another. GLM stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        // The last term is how far the box reaches inwards from its center, so a box fails only
        // when it is wholly behind one plane. The planes are not normalized, which is harmless as
        // only the sign counts.
        return glm::dot(inward, box.center) + plane.w + glm::dot(glm::abs(inward), box.extents) >= 0;
    });
}

SceneView SceneView::Of(const Camera& camera, Vec2 pixels) {
    OnMaking.Raise();
    const Environment* environment = Find<Environment>();
    SceneView view{.eye = camera.Object().Position(),
                   .facing = camera.Object().Rotation(),
                   .worldToClip = camera.ProjectionMatrix(pixels.x / pixels.y) * camera.ViewMatrix(),
                   .layers = camera.visibleLayers,
                   .environment = environment ? environment : &DefaultEnvironment()};
    view.frustum = Frustum(view.worldToClip);
    view.toSun = -Normalized(view.environment->sunDirection);

    // Roughly the width that one pixel covers at distance 1. With 60 degrees over 720 pixels it is
    // 0.00145, so at distance 100 a mesh whose half diagonal is 0.145 or less is left out.
    const float pixelAngle = camera.fieldOfView * kDegToRad / pixels.y;
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        if (!view.Sees(*renderer) || !HasTriangles(*renderer)) continue;
        const Bounds box = WorldBounds(*renderer);
        const float distance = glm::distance(box.center, view.eye);
        // The near limit is included and the far one is not, so levels that meet at 50 never both
        // show there.
        if (distance < renderer->minDistance || distance >= renderer->maxDistance) continue;
        const bool isSpeck = glm::length(box.extents) <= distance * pixelAngle;
        if (!isSpeck && view.frustum.Touches(box)) AddItem(view, *renderer, distance);
    }
    SortItems(view);
    return view;
}

SceneView SceneView::PortraitOf(const SceneObject& model, Vec3 cameraEuler) {
    constexpr float kRadiiAway = 4, kFieldOfView = 40;
    constexpr Vec3 kOverTheShoulder{-0.4f, 0.6f, -0.7f};
    SceneView view{.facing = FromEuler(cameraEuler), .environment = &DefaultEnvironment()};
    // Turned with the camera, so the light falls alike from whichever side the model is seen.
    view.toSun = view.facing * Normalized(kOverTheShoulder);

    std::vector<const MeshRenderer*> solids;
    CollectSolids(model, solids);
    if (solids.empty()) return view;

    Bounds whole = WorldBounds(*solids.front());
    for (const MeshRenderer* solid : solids) whole = whole.Union(WorldBounds(*solid));
    // From four radii away the bounding sphere spans about 29 of the lens's 40 degrees, and it
    // lies between three and five radii deep, well within the planes at two and eight.
    const float away = std::max(glm::length(whole.extents), 0.01f) * kRadiiAway;
    view.eye = whole.center - view.facing * kForward * away;
    const Mat4 lens = glm::perspectiveLH_NO(kFieldOfView * kDegToRad, 1.0f, away / 2, away * 2);
    view.worldToClip = FitToOutline(lens * glm::inverse(ComposeMatrix(view.eye, view.facing)), solids);

    for (const MeshRenderer* solid : solids) {
        AddItem(view, *solid, glm::distance(WorldBounds(*solid).center, view.eye));
    }
    SortItems(view);
    return view;
}

}  // namespace skidline
