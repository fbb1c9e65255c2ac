/*
 * Builds the moving scene behind the start screen: a car drifting endlessly round a circle,
 * followed by a camera. Nothing is driven. A hub turns at the centre, and a rig on its rim carries
 * both the car and the camera, so they keep their distance while the country passes by. The car is
 * a copy of a real one's visible parts, with its own wheel spin and tyre smoke.
 */
#include "content/start/start_landscape.h"

#include "content/models/model_library.h"
#include "content/ui/place.h"
#include "content/vehicles/car_shadow.h"
#include "content/vehicles/catalog.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "support/layers.h"

namespace skidline {

namespace {

constexpr std::string_view kShowCar = "Brawler";
constexpr float kRoadRadius = 60;
// One lap of radius 60 is about 377 units, so the car appears to move at about 17 units a second.
constexpr float kLapSeconds = 22;
constexpr float kDriftDegrees = 24;

/// Only what is seen of a car: the real one would need a race to drive in.
void CopyLooks(const SceneObject& source, SceneObject& parent) {
    // The source object itself is not copied, only what is below it. A part that is switched off
    // is left out together with everything under it.
    for (const auto& part : source.Children()) {
        if (!part->IsActive()) continue;
        SceneObject& copy = parent.AddChild(part->name);
        copy.SetLocalPosition(part->LocalPosition());
        copy.SetLocalRotation(part->LocalRotation());
        copy.SetLocalScale(part->LocalScale());
        if (const auto* looks = part->Get<MeshRenderer>())
            copy.Add<MeshRenderer>(looks->mesh, looks->material);
        if (const auto* shadow = part->Get<CarShadow>()) copy.Add<CarShadow>().size = shadow->size;
        // The copy has no wheel logic, so the parts with this name are turned here. A full turn at
        // an even pace ends where it began, so the repeat does not show.
        if (part->name == "Spin")
            TweenTurn(copy, {360, 0, 0}, 0.4f).SetEase(Ease::Linear).SetLoops(Tween::kForever);
        CopyLooks(*part, copy);
    }
}

void AddTyreSmoke(SceneObject& car, float side) {
    SceneObject& tyre = car.AddChild("Smoke");
    tyre.SetLocalPosition({side, 0.3f, -1.5f});
    tyre.SetLocalEuler({-50, 180, 0});
    auto& smoke = tyre.Add<ParticleSystem>();
    smoke.playOnEnable = true;
    // At 22 a second, living at most one second, a tyre has about 22 puffs in the air.
    smoke.rate = 22;
    smoke.lifetime = {0.6f, 1};
    smoke.size = {1.8f, 2.8f};
    smoke.sizeOverLife = {{0, 0.3f}, {0.4f, 0.8f}, {1, 1.2f}};
    smoke.inheritVelocity = 0.35f;
    smoke.startColor = kWhite.WithAlpha(0.85f);
}

void AddDriftingCar(SceneObject& rig) {
    SceneObject& car = rig.AddChild("Show car");
    car.SetLocalEuler({0, -kDriftDegrees, 0});
    TweenTurn(car, {0, -10, 0}, 1.7f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, Tween::Loop::BackAndForth);
    // Relies on the car's template having an object named "Model". The prototype is only read, and
    // no real car is created.
    const SceneObject& model = *CarTemplate(kShowCar).Prototype().FindDescendant("Model");
    CopyLooks(model, car);
    AddTyreSmoke(car, -0.9f);
    AddTyreSmoke(car, 0.9f);
}

void AddCamera(SceneObject& rig) {
    // Attached to the rig and not to the car, so the car's swaying shows instead of being
    // cancelled out. The eye is ahead of the car and looks back at a point 1.25 above the rig's
    // origin; in portrait it stands further off with a wider view.
    SceneObject& eye = rig.AddChild("Camera");
    const Vec3 position = kit::Oriented<Vec3>({1.2f, 2, 8.6f}, {1.2f, 2.6f, 9.6f});
    eye.SetLocalPosition(position);
    eye.SetLocalRotation(LookRotation(Vec3(0, 1.25f, 0) - position));
    eye.Add<Camera>().fieldOfView = kit::Oriented(42.0f, 62.0f);
}

}  // namespace

void AddStartLandscape() {
    SceneObject& country = SceneObject::Create("Country");
    country.Add<MeshRenderer>(ModelLibrary::Load("start:Country").mesh);
    country.Add<MeshRenderer>(ModelLibrary::Load("start:Clouds").mesh,
                              Material{.lit = false, .fogged = false});
    // For the car's shadow to fall on.
    country.SetLayer(Layers::kGround);
    auto& ground = country.Add<BoxCollider>();
    // The box is 2 high and centred 1 below the origin, so its top is at height 0, level with the
    // rig. It reaches 90 from the centre, 30 beyond the car's circle.
    ground.center = -kUp;
    ground.size = {3 * kRoadRadius, 2, 3 * kRoadRadius};

    SceneObject& hub = SceneObject::Create("Carousel");
    // The negative turn carries the rig towards its own forward side, so the car moves nose first
    // with its smoke behind.
    TweenTurn(hub, {0, -360, 0}, kLapSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    SceneObject& rig = hub.AddChild("Rig");
    rig.SetLocalPosition({kRoadRadius, 0, 0});
    AddDriftingCar(rig);
    AddCamera(rig);

    auto& environment = country.Add<Environment>();
    environment.sunDirection = {-0.3f, -0.8f, -0.5f};
    // The car is seen from every side of the sun, so even its shaded side is kept bright.
    environment.skyLight = Color::Hex(0xb0b8c6);
    environment.groundLight = Color::Hex(0xa09c94);
    environment.sunlight = Color::Hex(0x6e6654);
    environment.fogEnd = 900;
}

}  // namespace skidline
