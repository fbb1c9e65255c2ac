/*
 * Sets out four karts in the test yard, each moved by a different experimental script, with the
 * chase camera on the drift kart. AddKart makes the common body: one frictionless box with a rigid
 * body and four wheels that have no colliders. Grip and drive therefore have to come from the
 * script that each function adds afterwards. The karts stand abreast at x -7, 0, 7 and 14.
 */
#include "content/test_scenes/test_scenes.h"
#include "content/test_scenes/test_yard.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/prototypes/force_drives.h"
#include "vehicle/prototypes/new_car_controller.h"
#include "vehicle/prototypes/touch_input.h"

namespace skidline {
namespace {

// Wheel centres in the kart's own space. The front pair must stay first, because the callers take
// wheels 0 and 1 as the steered ones.
constexpr std::array kHubs{Vec3(-1, 0, 1.3f), Vec3(1, 0, 1.3f), Vec3(-1, 0, -1.3f), Vec3(1, 0, -1.3f)};

/// Steers the wheels of the sprung kart by swipes.
class SwipeSteering : public Component {
public:
    std::vector<Ref<SceneObject>> wheels;

private:
    void OnFrame() override {
        // The angle is set outright, not added to the last one, so the wheels follow the input
        // back to straight: 0.5 gives 12.5 degrees, 0 gives none.
        const float angle = Object().Require<TouchInput>().directionTouch * 25;
        for (const Ref<SceneObject>& wheel : wheels) wheel->SetLocalEuler({0, angle, 0});
    }
};

// Holds references to objects that the scene owns, which is why the callers can change the body
// through a const Kart.
struct Kart {
    SceneObject& root;
    RigidBody& body;
    std::vector<Ref<SceneObject>> wheels;  ///< The front pair first.
};

/// A slab that slides on its belly, with wheels that are only seen.
Kart AddKart(std::string name, float x, Color color) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.SetPosition({x, 0.5f, -250});
    // With friction the slab would brake itself against the ground and hide what the drive script
    // does.
    AddSolidBox(root, {1.8f, 0.8f, 4}, color).friction = 0;
    Kart kart{root, root.Add<RigidBody>(), {}};

    MeshBuilder mesh;
    mesh.Box({0, 0.65f, -0.3f}, {1.5f, 0.5f, 1.8f}, Color::Hex(0xbfe6ff));
    root.AddChild("Cabin").Add<MeshRenderer>(mesh.Build());
    // The builder is used again after Build and relies on having been emptied by it; otherwise the
    // cabin would be part of each tyre. The four wheels then share one mesh.
    mesh.Beam(-kRight * 0.2f, kRight * 0.2f, 0.4f, 0.4f, 10, Color::Hex(0x2b2f38));
    const SharedMesh tyre = mesh.Build();
    for (const Vec3& hub : kHubs) {
        SceneObject& wheel = root.AddChild("Wheel");
        wheel.SetLocalPosition(hub);
        wheel.Add<MeshRenderer>(tyre);
        kart.wheels.emplace_back(wheel);
    }
    return kart;
}

SceneObject& AddDriftKart(float x) {
    const Kart kart = AddKart("NewCarController", x, Color::Hex(0xe8503a));
    auto& drift = kart.root.Add<NewCarController>();
    drift.CoM = {0, -0.5f, 0};
    drift.SlipL = {{0.1f, 0}, {0.3f, 1}};
    drift.SlipU = {{0.05f, 0}, {0.65f, 1}};
    return kart.root;
}

void AddPushedKart(float x) {
    const Kart kart = AddKart("SimpleAddForce", x, Color::Hex(0xffc531));
    // Damping does the work of the missing friction: without it the kart would slide and spin on
    // after a push.
    kart.body.linearDamping = 1.6f;
    kart.body.angularDamping = 12;
    kart.root.Add<SimpleAddForce>().torqueForce = 30;
}

void AddWheelDrivenKart(float x) {
    const Kart kart = AddKart("WheelsForce", x, Color::Hex(0x4cc45a));
    kart.body.mass = 2;
    kart.body.linearDamping = 0.6f;
    kart.body.angularDamping = 3;
    auto& drive = kart.root.Add<WheelsForce>();
    drive.carRigidbody = kart.body;
    // Both lists get the same front pair.
    drive.tiresPosotion = drive.steeringWheels = {kart.wheels[0], kart.wheels[1]};
}

void AddSprungKart(float x) {
    const Kart kart = AddKart("SuspensionScript", x, Color::Hex(0x9a5be0));
    kart.body.mass = 100;
    for (const Ref<SceneObject>& wheel : kart.wheels) {
        auto& tyre = wheel->Add<SuspensionScript>();
        tyre.carRigidbody = kart.body;
        tyre.tireTrasform = wheel;
        // The hubs are level with the slab's centre, whose underside is 0.4 lower, so a reach of
        // 0.7 goes 0.3 past it and leaves room to hold the slab off the ground.
        tyre.tireRayDistance = tyre.suspensionRestDist = 0.7f;
        tyre.springStrenght = 1500;
        tyre.springDamper = 150;
        tyre.carTopSpeed = 12;
        tyre.powerCurve = {{0, 0.3f}, {1, 0}};
    }
    kart.root.Add<TouchInput>();
    // SwipeSteering looks up TouchInput on its own object in each frame, so both must sit on the
    // root.
    kart.root.Add<SwipeSteering>().wheels = {kart.wheels[0], kart.wheels[1]};
}

}  // namespace

void BuildPrototypes() {
    AddYard();
    AddPushedKart(-7);
    AddWheelDrivenKart(7);
    AddSprungKart(14);
    AddChaseCamera(AddDriftKart(0)).followOffset = {0, 7, -20};
}

}  // namespace skidline
