/*
 * Builds a plain test ground in code: one wide slab, an object for skid marks, and walls where a
 * test wants them. Park then sets a catalogue vehicle on it and starts it.
 */
#include "driver/car_yard.h"

#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skid_marks.h"
#include "support/layers.h"

namespace skidline::test {
namespace {

void AddBlock(std::string name, int layer, Vec3 center, Vec3 size, Color color) {
    const Template block(std::move(name), [=](SceneObject& root) {
        root.SetLayer(layer);
        // The collider and the mesh get the same size, so what is seen is what is hit.
        root.Add<BoxCollider>().size = size;
        MeshBuilder shape;
        shape.Box({.size = size}, color);
        root.Add<MeshRenderer>(shape.Build());
    });
    Instantiate(block, center, {});
}

}  // namespace

CarYard::CarYard() {
    // Centred at -1 and 2 high, the slab has its surface at height 0, so Park need only add the
    // ride height.
    AddBlock("Ground", Layers::kGround, {0, -1, 0}, {600, 2, 600}, Color::Hex(0x7d8594));
    SceneObject::Create("Skid marks").Add<SkidMarks>();
}

DriftController& CarYard::Park(std::string_view vehicle, Vec3 position, float heading) {
    SceneObject& car =
        Instantiate(CarTemplate(vehicle), position + kUp * kRideHeight, AngleAxis(heading, kUp));
    auto& drift = car.Require<DriftController>();
    // There is no race here to start the car, so it is done by hand.
    drift.StartRace(true);
    return drift;
}

void CarYard::AddWall(Vec3 center, Vec3 size) {
    AddBlock("Wall", Layers::kDefault, center, size, Color::Hex(0xe8e2d4));
}

}  // namespace skidline::test
