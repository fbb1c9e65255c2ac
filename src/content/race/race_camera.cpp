/*
 * Makes the camera that draws the race, the player's four follow cameras and the arrow ahead of
 * the car. The follow cameras form a ground and an air camera for each orientation, and both of a
 * pair are built from the same lens. `AddMainCamera` acts on the scene at once, while the two
 * templates hold functions that fill a root object when they are instantiated.
 */
#include "content/race/race_camera.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_ribbon.h"
#include "vehicle/camera/car_player_arrow.h"
#include "vehicle/camera/player_camera_switcher.h"

namespace skidline {
namespace {

// What the ground and the air camera of one orientation have in common; what sets them apart is in
// the two functions below.
struct Lens {
    float fieldOfView;
    Vec3 lookOffset;
};

constexpr Lens kLandscapeLens{60, {0, 1.3f, 3}};
/// A narrow screen needs a tall view to show the width of the road, and the car clear of the thumb.
constexpr Lens kPortraitLens{92, {0, 1.4f, 3}};

FollowCamera& AddGroundCamera(SceneObject& parent, const std::string& name, const Lens& lens) {
    auto& camera = parent.AddChild(name).Add<FollowCamera>();
    camera.priority = 1;
    camera.fieldOfView = lens.fieldOfView;
    camera.lookOffset = lens.lookOffset;
    return camera;
}

/// Stays level and calm while the car tumbles.
FollowCamera& AddAirCamera(SceneObject& parent, const std::string& name, const Lens& lens) {
    // Starts as a ground camera and then overrides what differs, so a change between the two
    // leaves the field of view and the look offset as they were. The priority drops from 1 to 0.
    FollowCamera& camera = AddGroundCamera(parent, name, lens);
    camera.priority = 0;
    camera.slopeShare = 0;
    camera.damping.heading = 0.6f;
    camera.damping.height = 0.16f;
    return camera;
}

/// A shaft that fades in from the car's nose, then the head.
std::vector<SplineRibbon::Section> ArrowOutline() {
    constexpr int kShaftSections = 8;
    constexpr float kNeck = 0.66f, kShaftWidth = 1.1f, kHeadWidth = 2.8f;
    std::vector<SplineRibbon::Section> sections;
    // Eight steps need nine sections, hence `<=`: the first lies at 0 and the last exactly at the
    // neck. The alpha is twice the share of the shaft, so it goes 0, 0.25, 0.5, 0.75 and is full
    // from the fifth section on, halfway up the shaft.
    for (int i = 0; i <= kShaftSections; ++i) {
        const float along = static_cast<float>(i) / kShaftSections;
        sections.push_back({along * kNeck, kShaftWidth, kWhite.WithAlpha(Clamp01(2 * along))});
    }
    // Lies at the same 0.66 as the last section of the shaft, so the width jumps from 1.1 to 2.8
    // there and gives the head its square shoulders. The next section narrows to nothing at the
    // tip.
    sections.push_back({kNeck, kHeadWidth, kWhite});
    sections.push_back({1, 0, kWhite});
    return sections;
}

}  // namespace

void AddMainCamera() {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.Add<Camera>();
    object.Add<CameraRig>();
    object.Add<AudioListener>();
}

Template PlayerCameraTemplate() {
    return {"Player cameras", [](SceneObject& root) {
                auto& switcher = root.Add<PlayerCameraSwitcher>();
                switcher.horizontalCameraPlayerOnGround =
                    AddGroundCamera(root, "Landscape ground", kLandscapeLens);
                switcher.horizontalCameraPlayerInAir = AddAirCamera(root, "Landscape air", kLandscapeLens);
                switcher.verticalCameraPlayerOnGround =
                    AddGroundCamera(root, "Portrait ground", kPortraitLens);
                switcher.verticalCameraPlayerInAir = AddAirCamera(root, "Portrait air", kPortraitLens);
            }};
}

Template SteeringArrowTemplate() {
    return {"Steering arrow", [](SceneObject& root) {
                // The arrow bends along its own y axis, so it lies on its side: y to the car's right, -x
                // upward.
                root.SetLocalPosition({0, 0.5f, 2.5f});
                root.SetLocalEuler({-9, 0, -90});

                auto& arrow = root.Add<CarPlayerArrow>();
                arrow.maxX = 4;
                arrow.spline = root.Add<Spline>();
                arrow.spline->SetPoints({{0, 0, 0}, {0, 0, 3.5f}, {0, 0, 8}}, false);
                arrow.rend = root.Add<MeshRenderer>();
                arrow.rend->material = {.baseColor = Color::Hex(0x7df9ff).WithAlpha(0.85f),
                                        .blend = Material::Blend::Alpha,
                                        .lit = false,
                                        .doubleSided = true};

                auto& ribbon = root.Add<SplineRibbon>();
                // The roll of -90 degrees set above turns -x upward, so this makes the ribbon face
                // up. Change the roll and the normal together, or the arrow will stand on edge.
                ribbon.normal = -kRight;
                ribbon.sections = ArrowOutline();
            }};
}

}  // namespace skidline
