/*
 * Supplies the ready-made parts that test scenes are put together from: a fenced yard, obstacles,
 * a driven car, a note and two kinds of camera. Each function creates its own scene objects, and
 * those that a scene may want to adjust return a reference. The obstacles and the fence go through
 * one helper, so that what is seen and what is hit have the same size. The yard is centred on the
 * origin.
 */
#include "content/test_scenes/test_yard.h"

#include "content/ui/kit.h"
#include "content/vehicles/catalog.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/impact_effects.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/layers.h"
#include "vehicle/car_pusher.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr int kTiles = 30;
constexpr float kTileSize = 20;
constexpr float kYardSize = kTiles * kTileSize;

SharedMesh Chequers() {
    MeshBuilder mesh;
    for (int row = 0; row < kTiles; ++row) {
        for (int column = 0; column < kTiles; ++column) {
            // Half the tiles lie on either side of the origin: column 0 starts at -15 * 20 = -300
            // and column 29 at 280, ending at 300. This needs an even number of tiles, as the
            // halving is in whole numbers.
            const Vec3 corner = Vec3(column - kTiles / 2, 0, row - kTiles / 2) * kTileSize;
            const Vec3 x = kRight * kTileSize, z = kForward * kTileSize;
            mesh.Quad(corner, corner + z, corner + x + z, corner + x,
                      Color::Hex((row + column) % 2 ? 0x8a919c : 0x9ba2ad));
        }
    }
    return mesh.Build();
}

}  // namespace

void AddYard() {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layers::kGround);
    // One mesh serves both the renderer and the collider, so wheels touch exactly what is drawn.
    const SharedMesh mesh = Chequers();
    ground.Add<MeshRenderer>(mesh);
    ground.Add<MeshCollider>().SetMesh(mesh);

    for (int side = 0; side < 4; ++side) {
        SceneObject& fence = SceneObject::Create("Fence");
        const Quat facing = AngleAxis(90.0f * static_cast<float>(side), kUp);
        // Turning the offset along with the fence carries it round the origin to each side in
        // turn. A height of 3 is half the fence's 6, which puts its foot on the ground.
        fence.SetPose(facing * Vec3(0, 3, kYardSize / 2), facing);
        AddSolidBox(fence, {kYardSize, 6, 2}, Color::Hex(0x3f8fe0));
    }
}

Collider& AddSolidBox(SceneObject& object, Vec3 size, Color color) {
    MeshBuilder mesh;
    mesh.Box({.size = size, .bevel = 0.08f}, color);
    object.Add<MeshRenderer>(mesh.Build());
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    return box;
}

void AddRamp(Vec3 position) {
    SceneObject& ramp = SceneObject::Create("Ramp");
    ramp.SetLayer(Layers::kGround);
    // The negative angle lifts the far end along z, by about 20 * sin(10°) = 3.5 over the ramp's
    // length.
    ramp.SetPose(position, AngleAxis(-10, kRight));
    AddSolidBox(ramp, {12, 2, 20}, Color::Hex(0xffc531));
}

void AddWall(Vec3 position) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition(position);
    AddSolidBox(wall, {40, 4, 1}, Color::Hex(0xe8503a));
}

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

SceneObject& AddNote(std::string text) {
    using namespace kit;
    SceneObject& canvas = AddCanvas("Notes");
    Image& well = AddWell(canvas, "Note", TopLeft(30, 30, Oriented(640, 1020), 170));
    AddText(well, "Text", Stretch(24, 24, 12, 12), std::move(text), kBody.Sized(34).Left().Wrapped());
    return canvas;
}

void AddFixedCamera(Vec3 position, Vec3 target) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition(position);
    camera.LookAt(target);
    camera.Add<Camera>();
    camera.Add<AudioListener>();
}

FollowCamera& AddChaseCamera(SceneObject& target) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    camera.Add<CameraRig>();
    camera.Add<AudioListener>();
    // The chase logic sits on an object of its own, apart from the camera, rig and listener, and
    // is what the caller gets back to tune.
    auto& chase = SceneObject::Create("Chase camera").Add<FollowCamera>();
    chase.follow = chase.lookAt = target;
    return chase;
}

}  // namespace skidline
