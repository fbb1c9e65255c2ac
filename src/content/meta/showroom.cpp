/*
 * Builds the 3D room behind the interface and keeps its stand framed inside the car area of the
 * screen. In each late frame ShowroomCamera measures the car and the area, then sets the camera's
 * pose and field of view to match. StandGrip turns the turntable under the finger, while the car
 * window turns the spawn point that hangs from it, so the two motions add up. AddShowroom gives
 * the spawn point and both particle systems to the car window, and both components depend on that
 * spawn point being set before their first late frame.
 */
#include "content/meta/showroom.h"

#include "content/meta/meta_screen.h"
#include "content/models/model_library.h"
#include "content/vehicles/chassis.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "meta/level_window/level_window.h"

namespace skidline {
namespace {

constexpr float kStandHeight = 0.3f;
constexpr Vec3 kFocus{0, 0.8f, 0};
constexpr Vec2 kCarAndStand{6.5f, 3.4f};  ///< What has to fit the car's area, as the camera sees it.
constexpr float kUsualRoofline = 2.55f;   ///< A taller car makes the camera draw back.
constexpr float kCameraDistance = 14;
constexpr float kCameraPitch = 13;
constexpr float kTurnPerAreaWidth = 260;  ///< Degrees.

// Height of the highest mesh corner in world space, never below 0. Parts without a mesh are
// skipped, and an empty stand gives 0, which asks for no headroom.
float TopOf(const SceneObject& object) {
    float top = 0;
    for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
        if (part->mesh)
            top = std::max(top, part->mesh->bounds.Transformed(part->Object().LocalToWorld()).Max().y);
    }
    return top;
}

/// Keeps the stand in the middle of a part of the interface, whatever the screen's shape.
class ShowroomCamera : public Component {
public:
    Ref<UiRect> area;
    Ref<SceneObject> car;

private:
    void OnLateFrame() override {
        const Rect pixels = area->ScreenRect();
        // An empty area would make the scale below zero and the angles meaningless, so the camera
        // keeps its last pose.
        if (pixels.IsEmpty()) return;
        const Vec2 screen(Screen::Current().width, Screen::Current().height);
        // Closes part of the gap each frame, about 13% at 60 frames a second, so that changing to
        // a taller car eases the view instead of making it jump.
        headroom = Lerp(headroom, std::max(TopOf(*car) - kUsualRoofline, 0.0f), 8 * Time::RealDelta());
        const Vec2 fit = pixels.Size() / (kCarAndStand + Vec2(0, headroom));
        // The tighter direction decides. An area of 1300 x 680 pixels gives 200 pixels per unit
        // both ways; with 0.6 of headroom the height allows only 170, and the car is drawn
        // smaller.
        const float pixelsPerUnit = std::min(fit.x, fit.y);
        // The angle, seen from the camera, of a length in pixels on the plane through the focus.
        // At 200 pixels per unit, 200 pixels are 1 unit at distance 14, or about 4.1 degrees.
        const auto degreesOf = [&](float length) {
            return std::atan(length / pixelsPerUnit / kCameraDistance) * kRadToDeg;
        };
        const Vec2 offCentre = pixels.Center() - screen / 2.0f;

        // It slides sideways but tilts upwards, so that walls stay level and the car is always seen from
        // above.
        const Vec3 eye =
            kFocus + kUp * (headroom / 2) - FromEuler({kCameraPitch, 0, 0}) * kForward * kCameraDistance;
        // The camera moves against the sideways offset: an area centred 200 pixels to the right
        // moves it 1 unit left at that scale, which puts the stand 200 pixels right of the middle.
        Object().SetPose(eye - kRight * (offCentre.x / pixelsPerUnit),
                         FromEuler({kCameraPitch + degreesOf(offCentre.y), 0, 0}));
        // The distance stays fixed, so the size on screen is set by the lens alone. A screen 1080
        // high at 200 pixels per unit needs about 21.8 degrees.
        Object().Require<Camera>().fieldOfView = 2 * degreesOf(screen.y / 2);
    }

    float headroom = 0;
};

/// Turns the stand under the finger, on top of the slow turn that the car window gives the car.
class StandGrip : public TouchHandler {
public:
    Ref<LevelWindow> window;
    Ref<SceneObject> turntable, disc;

    void OnTouchDown(const Touch&) override { window->StartRotatingCarUI(); }
    void OnTouchDrag(const Touch& touch) override {
        // Measured against the area's width, so the feel doesn't depend on resolution: a drag
        // across a quarter of it turns the stand by 65 degrees.
        const float degrees = -kTurnPerAreaWidth * touch.delta.x / ScreenRectOf(Object()).Size().x;
        // Normalised each time, because rounding errors from many small drags would otherwise
        // build up and distort the rotation.
        turntable->SetRotation(glm::normalize(turntable->Rotation() * AngleAxis(degrees, kUp)));
    }

private:
    // The disc isn't a child of the turntable, so it copies the car's rotation, which holds both
    // the drag and the slow turn.
    void OnLateFrame() override { disc->SetRotation(window->carForUISpawnPoint->Rotation()); }
};

ParticleSystem& AddFountain(SceneObject& room, std::string name, ParticleSystem::Shape shape, int count,
                            Color color) {
    SceneObject& source = room.AddChild(std::move(name));
    source.SetLocalPosition(kFocus);
    // Points the source's forward axis straight up.
    source.SetLocalEuler({-90, 0, 0});
    auto& fountain = source.Add<ParticleSystem>();
    fountain.shape = shape;
    fountain.looping = false;
    fountain.duration = 0.05f;
    // With no steady rate and no looping, one play throws the whole burst at once.
    fountain.rate = 0;
    fountain.burst = count;
    fountain.radius = 1.2f;
    fountain.spread = 60;
    fountain.speed = {4, 9};
    fountain.size = {0.14f, 0.3f};
    fountain.lifetime = {0.8f, 1.4f};
    fountain.gravity = 7;
    fountain.drag = 1.2f;
    fountain.startColor = color;
    fountain.endColor = color.WithAlpha(0.3f);
    return fountain;
}

}  // namespace

void AddShowroom(MetaScreen& screen) {
    SceneObject& room = SceneObject::Create("Showroom");
    room.Add<MeshRenderer>(ModelLibrary::Load("showroom:Room").mesh);
    room.Add<MeshRenderer>(ModelLibrary::Load("showroom:Lights").mesh, Material{.lit = false});
    auto& light = room.Add<Environment>();
    light.sunDirection = {0.35f, -0.7f, 0.6f};
    light.skyLight = Color::Hex(0xaab2c4);
    light.groundLight = Color::Hex(0x9094b0);
    light.sunlight = Color::Hex(0x787060);

    SceneObject& eye = room.AddChild("Camera");
    eye.Add<Camera>();
    auto& framing = eye.Add<ShowroomCamera>();
    framing.area = screen.carArea.Require<UiRect>();

    LevelWindow& window = screen.levelWindow;
    auto& grip = screen.carArea.Add<StandGrip>();
    grip.window = window;
    grip.disc = room.AddChild("Stand");
    grip.disc->Add<MeshRenderer>(ModelLibrary::Load("showroom:Stand").mesh);
    grip.turntable = room.AddChild("Turntable");
    grip.turntable->SetLocalEuler({0, 110, 0});
    // A child of the turntable, so the car window can turn it without undoing what the finger did.
    window.carForUISpawnPoint = grip.turntable->AddChild("Car on show");
    framing.car = window.carForUISpawnPoint;
    window.carForUISpawnPoint->SetLocalPosition(kUp * (kStandHeight + kRideHeight));

    using Shape = ParticleSystem::Shape;
    window.upgradeParticles = AddFountain(room, "Sparks", Shape::Streak, 50, palette::kSunbeam);
    // Overrides the larger pieces that AddFountain sets, which suit the confetti.
    window.upgradeParticles->size = {0.06f, 0.12f};
    window.upgradeParticles->additive = true;
    window.newLevelParticles = AddFountain(room, "Confetti", Shape::Chip, 160, palette::kYellow);
}

}  // namespace skidline
