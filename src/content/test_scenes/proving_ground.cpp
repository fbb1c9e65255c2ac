#include "content/test_scenes/test_scenes.h"
#include "content/test_scenes/test_yard.h"
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "engine/physics/impact_effects.h"
#include "support/layers.h"
#include "vehicle/car_pusher.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

SceneObject& AddDrivenCar(Vec3 position) {
    SceneObject& car = Instantiate(CarTemplate("Comet"), position, {});
    car.Require<ImpactEffects>().priority = 1;
    auto& pusher = car.Add<CarPusher>();
    pusher.pushYForce = 10;
    pusher.pushZForce = 20;

    auto& drift = car.Require<DriftController>();
    drift.inEditor = drift.isRaceStarted = true;
    drift.CorrectingRotation(0);  // There is no road for a steering assist to follow.
    return car;
}

}  // namespace

void BuildProvingGround() {
    AddYard();

    SceneObject& ramp = SceneObject::Create("Ramp");
    ramp.SetLayer(Layers::kGround);
    ramp.SetPose({0, 0, -60}, AngleAxis(-10, kRight));
    AddSolidBox(ramp, {12, 2, 20}, Color::Hex(0xffc531));

    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition({0, 2, 100});
    AddSolidBox(wall, {40, 4, 1}, Color::Hex(0xe8503a));

    Instantiate(CarTemplate("Mule"), {14, kRideHeight, -110}, AngleAxis(70, kUp));
    AddChaseCamera(AddDrivenCar({0, kRideHeight, -150}));
}

}  // namespace skidline
