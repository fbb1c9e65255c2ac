#include "content/vehicles/chassis.h"

#include "engine/physics/collider.h"
#include "engine/physics/impact_effects.h"
#include "engine/physics/rigid_body.h"
#include "support/layers.h"
#include "vehicle/center_of_mass_controller.h"
#include "vehicle/drift_controller.h"
#include "vehicle/self_righting.h"

namespace skidline {
namespace {

/// How far the shove volume sticks out of the hull.
constexpr float kShoveReach = 0.25f;
/// The hull's top, as a share of the way from the hubs to the roof.
constexpr float kBeltline = 0.7f;

/// A frictionless collider: the drift model supplies all grip itself.
template <class Shape>
Shape& AddSlick(SceneObject& object, SurfaceMaterial material, Vec3 center) {
    auto& collider = object.Add<Shape>();
    collider.friction = 0;
    collider.material = material;
    collider.center = center;
    return collider;
}

void AddHull(SceneObject& model, const ChassisDimensions& car) {
    const float top = Lerp(car.wheelRadius, car.height, kBeltline);
    auto& hull = AddSlick<BoxCollider>(model, SurfaceMaterial::Metal, kUp * (car.wheelRadius + top) / 2.0f);
    hull.size = {std::max(car.width, car.track), top - car.wheelRadius, car.length};

    // Round, so that a car cannot come to rest on its roof.
    const float radius = std::min(car.width, car.height - car.wheelRadius) / 2;
    AddSlick<SphereCollider>(model, SurfaceMaterial::Metal, kUp * (car.height - radius)).radius = radius;
}

SceneObject* AddWheel(SceneObject& model, std::string name, Vec3 hub, const ChassisDimensions& car) {
    SceneObject& mount = model.AddChild(std::move(name));
    mount.SetLocalPosition(hub);
    // The ball stays within the hull's flank, so that walls and other cars never catch a wheel. It is not
    // on the mount, which is free to steer and spin.
    const float inset = std::max(car.width, car.track) / 2 - car.wheelRadius - 0.05f;
    hub.x = std::copysign(std::max(inset, car.track / 4), hub.x);
    AddSlick<SphereCollider>(model, SurfaceMaterial::Rubber, hub).radius = car.wheelRadius;
    return &mount;
}

Collider& AddShoveVolume(SceneObject& model, const ChassisDimensions& car) {
    SceneObject& object = model.AddChild("Shove");
    object.SetLayer(Layers::kCarPusher);
    auto& volume = object.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.center = kUp * (car.height / 2);
    volume.size = {car.width + 2 * kShoveReach, car.height, car.length + 2 * kShoveReach};
    return volume;
}

void AddDriving(SceneObject& root, const ChassisDimensions& car) {
    // Level with the hull's flank: a blow from the side would roll a car whose centre lay any lower.
    const Vec3 center = kUp * (car.wheelRadius + 0.1f - kRideHeight);
    auto& body = root.Add<RigidBody>();
    body.mass = car.mass;
    body.inertiaScale = {3.5f, 2, 4};
    body.maxAngularVelocity = 4;

    auto& drift = root.Add<DriftController>();
    drift.Boost = 1;
    drift.CoM = center / (car.height / 2);
    drift.distToGroundMore = kRideHeight + 0.7f - car.height / 2;
    // What a car drives like until a race gives it a driver's stats.
    drift.topSpeed = 48;
    drift.Accel = 18;
    drift.RotateConfig = 66;
    drift.RotVel = 0.72f;
    drift.AngDragG = 6;
    drift.AngDragA = 4;
    drift.GripX = 16;
    drift.GripZ = 6;
    // The tail steps out after a fifth of a second at full lock. The slip then falls again as the slide
    // widens, so a held drift settles at some 20 degrees instead of spinning out.
    drift.SlipL = {{0, 0.35f}, {0.15f, 1}};
    drift.SlipU = {{0.05f, 0}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.9f, 0.02f}};

    auto& balance = root.Add<CenterOfMassController>();
    balance.carStabilityInTurn = 10;
    balance.carCenterOfMassOnWheels = root.AddChild("Centre of mass on wheels");
    balance.carCenterOfMassOnWheels->SetLocalPosition(center);
    balance.carCenterOfMassInAir = root.AddChild("Centre of mass in air");
    balance.carCenterOfMassInAir->SetLocalPosition(-kUp * kRideHeight);
    root.Add<SelfRighting>();
}

}  // namespace

Chassis AddChassis(SceneObject& root, const ChassisDimensions& dimensions) {
    root.SetLayer(Layers::kCar);
    AddDriving(root, dimensions);
    root.Add<ImpactEffects>();

    SceneObject& model = root.AddChild("Model");
    model.SetLocalPosition(-kUp * kRideHeight);
    AddHull(model, dimensions);

    const auto wheel = [&](std::string name, float side, float axle) {
        const Vec3 hub{side * dimensions.track / 2, dimensions.wheelRadius, axle};
        return AddWheel(model, std::move(name), hub, dimensions);
    };
    return {model,
            {wheel("Wheel FL", -1, dimensions.frontAxle), wheel("Wheel FR", 1, dimensions.frontAxle),
             wheel("Wheel RL", -1, dimensions.rearAxle), wheel("Wheel RR", 1, dimensions.rearAxle)},
            {AddShoveVolume(model, dimensions)}};
}

}  // namespace skidline
