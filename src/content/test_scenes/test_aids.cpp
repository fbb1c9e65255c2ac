/*
 * Builds five small scenes, each for trying one or two developer aids: pooled crates, debris,
 * dents, the race camera, and the spline and font checks. Each lays out the yard, sets up a
 * camera, adds the component under test and leaves a note for the tester. The small components and
 * template builders at the top supply what the aids act on, such as the crate, the debris and the
 * ball.
 */
#include "content/devtools/tool_widgets.h"
#include "content/race/race_camera.h"
#include "content/test_scenes/test_scenes.h"
#include "content/test_scenes/test_yard.h"
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "devtools/aids/ball_thrower.h"
#include "devtools/aids/pool_exerciser.h"
#include "devtools/aids/test123.h"
#include "devtools/aids/test_car_effects.h"
#include "devtools/aids/test_initialier_scene.h"
#include "engine/base/dice.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "support/layers.h"
#include "vehicle/damage/arcade_damage_system.h"
#include "vehicle/drift_controller.h"
#include "vehicle/player_controller.h"

namespace skidline {
namespace {

using namespace kit;

/// Drops its object from above whenever it is switched on, so that pooled copies make a heap.
class DropFromAbove : public Component {
    void OnEnable() override {
        // A pooled copy comes back where it last lay, so its place is set anew on each enabling:
        // up to 2 units off centre either way, at height 5. The fixed tilt makes a crate land on a
        // corner and tumble.
        Object().SetPose({Random().Range(-2.0f, 2.0f), 5, Random().Range(-2.0f, 2.0f)},
                         FromEuler({20, 30, 10}));
        // Clears the speed left from the last use, which would otherwise carry over into the new
        // fall.
        Object().Require<RigidBody>().velocity = Vec3(0);
    }
};

/// Hands the car back to the keys, which `PlayerController` leaves to a race's on-screen controls.
class DriveByKeys : public Component {
    // Written in each frame and not once, so that a reset by another component does not last.
    void OnFrame() override { Object().Require<DriftController>().inEditor = true; }
};

void BuildPooledCrate(SceneObject& root) {
    AddSolidBox(root, Vec3(1), palette::kOrange);
    // The body goes on before DropFromAbove, whose OnEnable requires it.
    root.Add<RigidBody>();
    root.Add<DropFromAbove>();
    root.Add<TestObject>();
}

// Returns a template for a loose box of the given size. The builder keeps its own copy of size,
// because it can run after this call has returned.
Template Debris(std::string name, Vec3 size) {
    return {std::move(name), [size](SceneObject& root) {
                // This layer passes through cars: a piece that hit its own car would set off the next burst.
                root.SetLayer(Layers::kRespawning);
                AddSolidBox(root, size, kWhite);
                root.Add<RigidBody>();
            }};
}

void BuildBall(SceneObject& root) {
    // One radius serves the mesh and the collider, so the ball strikes where it is seen to.
    constexpr float kRadius = 0.3f;
    MeshBuilder mesh;
    mesh.Sphere(kRadius, 12, palette::kInk);
    root.Add<MeshRenderer>(mesh.Build());
    root.Add<SphereCollider>().radius = kRadius;
    root.Add<RigidBody>().mass = 900;  // Enough to dent a car.
}

// Makes a unit box carrying a component of type User, which must offer SetSpline, and ties it to
// the spline. The box is a trigger, so it overlaps other bodies without pushing them. The spline
// is passed by address and must outlive its user.
template <class User>
User& AddSplineUser(std::string name, Spline& spline, Color color) {
    SceneObject& object = SceneObject::Create(std::move(name));
    AddSolidBox(object, Vec3(1), color).isTrigger = true;
    User& user = object.Add<User>();
    user.SetSpline(&spline);
    return user;
}

}  // namespace

void BuildPoolTest() {
    AddYard();
    AddFixedCamera({0, 5, -11}, {0, 1.5f, 0});
    SceneObject::Create("Instantiater").Add<Instantiater>().testObject = {"Pooled crate", BuildPooledCrate};
    AddNote("W takes a crate from the pool, E gives all of them back. Each returns by itself after 5 s.");
}

void BuildDebrisTest() {
    AddYard();
    AddWall({0, 2, 45});
    SceneObject& car = AddDrivenCar({0, kRideHeight, 0});
    auto& effects = car.Add<TestCarEffects>();
    effects.particleColor = palette::kYellow;
    effects.carParts = {Debris("Plate", {0.7f, 0.08f, 0.5f}), Debris("Strut", {0.15f, 0.15f, 0.9f}),
                        Debris("Lump", Vec3(0.35f)), Debris("Spare", Vec3(0.5f))};
    AddChaseCamera(car).followOffset = {0, 5, -13};
    AddNote("Drive into the wall with the arrows. The harder the hit, the more debris.");
}

void BuildDentTest() {
    AddYard();
    // On a tall screen the camera stands back at 9 instead of 6.5, so that the van still fits the
    // narrower view.
    AddFixedCamera({0, 3, Oriented(-6.5f, -9.0f)}, {0, 0.7f, 0});
    SceneObject& car = Instantiate(CarTemplate("Scoot"), kUp * kRideHeight, AngleAxis(125, kUp));
    // A kinematic body is not moved by collisions: the heavy balls can dent the van but not knock
    // it out of the fixed camera's view.
    car.Require<RigidBody>().isKinematic = true;

    auto& thrower = SceneObject::Create("Ball thrower").Add<Brev_ADS::BallThrower>();
    thrower.ballPrefab = {"Ball", BuildBall};
    thrower.flightTime = 0.3f;

    SceneObject& canvas = AddNote("Click the van to throw a ball at it. R beats the dents out.");
    Button& repair = AddToolButton(canvas, BottomRight(40, 100, 280, 100), "Repair").button;
    // The key belongs to the button itself, so pressing R and clicking lead to the same
    // ResetDeformation.
    repair.keys = {Key::R};
    repair.onClick.Subscribe(&car.Require<Brev_ADS::ArcadeDamageSystem>(),
                             &Brev_ADS::ArcadeDamageSystem::ResetDeformation);
}

void BuildCameraTest() {
    AddYard();
    AddRamp({0, 0, 70});
    SceneObject& car = AddDrivenCar({0, kRideHeight, 0});
    car.Add<PlayerController>();
    car.Add<DriveByKeys>();
    AddMainCamera();
    // With no race to set the camera going, its switcher is handed to TestInitialierScene.
    SceneObject::Create("Bootstrap").Add<TestInitialierScene>().playerCamera =
        Instantiate(PlayerCameraTemplate()).Require<PlayerCameraSwitcher>();
    AddNote(
        "The race camera without a race. Drive over the ramp with the arrows to see it change in the air.");
}

void BuildDiagnostics() {
    AddYard();
    AddFixedCamera({0, 12, -16}, {0, 0, 0});
    auto& ring = SceneObject::Create("Ring").Add<Spline>();
    // Four points, each 5 from the centre, joined into a closed loop. At height 0.5 the unit boxes
    // just touch the ground.
    ring.SetPoints({{-5, 0.5f, 0}, {0, 0.5f, 5}, {5, 0.5f, 0}, {0, 0.5f, -5}}, true);
    AddSplineUser<SplineFollower>("Runner", ring, palette::kRed).follow = true;
    // The straight line between neighbouring points is about 7.1 long, so a distance of 8 lies
    // roughly a quarter of the way round, near the second point.
    AddSplineUser<SplinePositioner>("Milestone", ring, palette::kYellow).SetDistance(8);
    // One unit off centre on purpose: the centre is equally far from all four points, while from
    // here the nearest is (5, 0.5, 0), 4 away.
    AddSplineUser<SplineProjector>("Watcher", ring, palette::kGreen).Object().SetPosition({1, 0.5f, 0});

    SceneObject& canvas =
        AddNote("The log lists the spline users at the start, and the labels in odd fonts on request.");
    auto& diagnostics = canvas.Add<Test123>();
    diagnostics.font = Label().font;
    // Given a different font from the default that Test123 holds for comparison, so that
    // CheckFonts has a label to report.
    AddText(canvas, "Odd label", BottomLeft(40, 100, 400, 100), "An odd font", kHeading).font =
        "Roboto-BlackItalic";
    AddToolButton(canvas, BottomRight(40, 100, 360, 100), "Check fonts")
        .button.onClick.Subscribe(&diagnostics, &Test123::CheckFonts);
}

}  // namespace skidline
