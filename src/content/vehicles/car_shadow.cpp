#include "content/vehicles/car_shadow.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_view.h"
#include "support/layers.h"

namespace skidline {
namespace {

constexpr Color kShade = Color::Hex(0x0a1024).WithAlpha(0.55f);
constexpr float kLift = 0.06f;     ///< Clears road markings and the creases between the road's triangles.
constexpr float kBlur = 0.42f;     ///< Half the width of the soft edge.
constexpr float kRayStart = 1.2f;  ///< Above the parent, which may be sunk in a dip or lie on its side.
constexpr float kFadeHeight = 14;

/// A rounded rectangle whose rim runs out to nothing.
SharedMesh PatchMesh(Vec2 size) {
    constexpr unsigned kPointsPerCorner = 4, kPoints = 4 * kPointsPerCorner;
    auto mesh = std::make_shared<Mesh>();
    for (unsigned i = 0; i < kPoints; ++i) {
        const unsigned corner = i / kPointsPerCorner;
        const Vec3 outward = AngleAxis(90.0f * corner + 30.0f * (i % kPointsPerCorner), kUp) * kForward;
        const Vec3 sign{corner < 2 ? 1 : -1, 0, corner % 3 == 0 ? 1 : -1};
        const Vec3 center = sign * Vec3(size.x / 2 - kBlur, 0, size.y / 2 - kBlur);
        mesh->positions.insert(mesh->positions.end(),
                               {center + outward * 0.2f, center + outward * 2.0f * kBlur});
        mesh->colors.insert(mesh->colors.end(), {kShade, kShade.WithAlpha(0)});

        const unsigned inner = 2 * i, next = 2 * ((i + 1) % kPoints);
        mesh->indices.insert(mesh->indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
        if (i > 0 && next > 0) mesh->indices.insert(mesh->indices.end(), {0, inner, next});
    }
    mesh->RecalculateNormals();
    mesh->Commit();
    return mesh;
}

}  // namespace

void CarShadow::OnCreate() {
    Object().SetLocalPosition(kUp * 0.02f);
    patch =
        Object().Add<MeshRenderer>(PatchMesh(size), Material{.blend = Material::Blend::Alpha, .lit = false});
}

void CarShadow::OnEnable() {
    SceneView::OnMaking.Subscribe(this, &CarShadow::Settle);
}

void CarShadow::OnDisable() {
    SceneView::OnMaking.Unsubscribe(this);
}

void CarShadow::OnLateFrame() {
    // The race's bodies, new debris above all, are measured here each frame, where they are drawn, whether or
    // not anyone draws them: the races are played to the bit as they are measured here, and a body measured
    // in the step instead would take another path, by rounding.
    if (Object().Layer() != Layers::kInterface) Physics::MeasureBodies();
}

void CarShadow::Settle() {
    if (Object().Layer() == Layers::kInterface) return;  // A window has no ground: it stays under the wheels.
    const SceneObject& car = *Object().Parent();
    const auto ground = Physics::RaycastStatic({car.Position() + kUp * kRayStart, -kUp},
                                               kRayStart + kFadeHeight, MaskOf(Layers::kGround));
    patch->SetEnabled(ground.has_value());
    if (!ground) return;

    const Vec3 heading = glm::cross(car.Right(), ground->normal);
    Object().SetPose(ground->point + ground->normal * kLift, LookRotation(heading, ground->normal));
    patch->material.baseColor.a = 1 - InverseLerp(0, kFadeHeight, ground->distance - kRayStart);
}

}  // namespace skidline
