/*
 * Builds the six objects that a track can hold as templates: each public function pairs a name
 * with a builder, and the builder fills the root it is given with looks, triggers and race
 * components. The builders share small helpers that load a model, split it into a still and a
 * moving part, or add a burst of beams. Nothing here knows where an object will stand; whoever
 * puts the template down sets its pose and scale.
 */
#include "content/tracks/objects/track_objects.h"

#include "content/models/model_library.h"
#include "content/tracks/objects/object_parts.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "race/track/booster.h"
#include "race/track/nitro_randomizers.h"
#include "race/track/rotater.h"
#include "race/track/track_marker.h"
#include "race/track/zones.h"

namespace skidline::TrackObjects {
namespace {

constexpr float kDrawDistance = 320;
// Unlit, so that pads and arrows keep their full colour whatever light the track's theme has.
constexpr Material kGlowing{.lit = false};

struct PadStrength {
    const char* model;
    Color color;
    float chance, topSpeed, acceleration;
};
// The chances add up to 100, and the stronger a pad is, the rarer it is.
constexpr PadStrength kPadStrengths[] = {{"Pad1", Color::Hex(0x4dff7a), 50, 1.15f, 1.6f},
                                         {"Pad2", Color::Hex(0x35d6ff), 35, 1.25f, 2},
                                         {"Pad3", Color::Hex(0xff4fd8), 15, 1.38f, 2.5f}};

const Model& ObjectModel(const std::string& name, const ModelColors& colors = {}) {
    return ModelLibrary::Load("props/track_objects:" + name, colors);
}

/// Shows the model's main part on `root`, and returns a child that shows its "moving" group.
SceneObject& AddBaseAndMovingPart(SceneObject& root, const std::string& name) {
    // The model must have both a "main" and a "moving" group, as neither is tested for.
    const Model& model = ObjectModel(name);
    AddLook(root, model.FindGroup("main")->mesh, kDrawDistance);
    const Model::Group& group = *model.FindGroup("moving");
    SceneObject& moving = root.AddChild("Moving");
    // The child stands at the group's pivot, so that turning it turns the part about that point
    // and not about the root's origin.
    moving.SetLocalPosition(group.pivot);
    AddLook(moving, group.mesh, kDrawDistance);
    return moving;
}

ParticleSystem& AddBeams(SceneObject& parent, Color color) {
    ParticleSystem& beams = AddBurst(parent, "Beams", 14, color);
    beams.shape = ParticleSystem::Shape::Streak;
    beams.additive = true;
    beams.radius = 2.5f;
    beams.spread = 12;
    beams.speed = {10, 22};
    beams.size = {0.12f, 0.25f};
    return beams;
}

// One trigger and one booster serve all three looks. Only the boost time is set on the booster;
// top speed and acceleration go into the randomizer's entries, beside the look and beams they
// belong to.
void BuildBoostPad(SceneObject& root) {
    AddTrigger(root, {0, 1, 0}, {6, 2, 9});
    auto& booster = root.Add<Booster>();
    booster.boostTime = 1.6f;
    auto& randomizer = root.Add<NitroForceRandomizer>();
    randomizer.boosterObject = booster;
    for (const PadStrength& strength : kPadStrengths) {
        SceneObject& look = root.AddChild(strength.model);
        AddLook(look, ObjectModel(strength.model, {{"glow", strength.color}}).mesh, kDrawDistance, kGlowing);
        // Must come before the push below: the list is empty only for the first strength, so
        // "Pad1" starts out shown and the other two hidden.
        look.SetActive(randomizer.nitros.empty());
        randomizer.nitros.push_back({look, strength.chance, AddBeams(look, strength.color), strength.topSpeed,
                                     strength.acceleration});
    }
}

// Has one fixed strength, set straight on the booster, where the pad leaves that to its
// randomizer.
void BuildNitro(SceneObject& root) {
    AddTrigger(root, {0, 1.5f, 0}, {4, 3, 3});
    KeepTurning(AddBaseAndMovingPart(root, "Nitro"), {0, 150, 0});
    auto& booster = root.Add<Booster>();
    booster.topSpeedMultiplyer = 1.3f;
    booster.boostAccel = 2;
    booster.boostTime = 2.5f;
    booster.boosterPickupEffect = AddBeams(root, Color::Hex(0x5ec8ff));
}

void BuildBlade(SceneObject& root) {
    KeepTurning(AddBaseAndMovingPart(root, "Blade"), {0, 0, 280});
    // Narrower than it looks: a near miss should be a miss.
    AddTrigger(root, {0, 1.3f, 0}, {4, 2.6f, 0.8f});
    root.Add<CarDestroyer>();
}

void BuildSpinner(SceneObject& root) {
    SceneObject& arms = AddBaseAndMovingPart(root, "Spinner");
    auto& body = arms.Add<RigidBody>();
    body.mass = 260;
    body.useGravity = false;
    body.angularDamping = 1;
    for (const Model::Point& paddle : ObjectModel("Spinner").PointsNamed("paddle")) {
        auto& box = arms.Add<BoxCollider>();
        // Paddle points are in the model's space, but the box lies in that of the arms, which
        // starts at the pivot. A paddle at x = 3 with the pivot at x = 1 gets its centre at x = 2.
        box.center = paddle.position - arms.LocalPosition();
        box.size = paddle.scale;
    }
    arms.Add<HingeJoint>().axis = kUp;
    auto& rotater = root.Add<Rotater>();
    // The rotater sits on the root but drives only the arms, so the base stays still.
    rotater.objsToRotate = {arms};
    rotater.rotationSpeed = {0, 2.4f, 0};
    rotater.physicsRotation = true;
}

void BuildMarker(SceneObject& root) {
    // Nearly as wide as any road needs, and set 6 back, so that a car crosses it before it reaches
    // the arrow.
    AddTrigger(root, {0, 5, -6}, {50, 14, 2});
    auto& marker = root.Add<TrackMarker>();
    // The look hangs under a child of its own, so that it can be hidden while the trigger on the
    // root stays.
    marker.visualRoot = root.AddChild("Look");
    marker.arrow = marker.visualRoot->AddChild("Arrow");
    AddLook(*marker.arrow, ObjectModel("Arrow").mesh, 200, kGlowing);
}

void BuildFireworks(SceneObject& root) {
    AddLook(root, ObjectModel("Mortar").mesh, kDrawDistance);
    for (const Color color : {Color::Hex(0xffd23c), Color::Hex(0xff4f7b), Color::Hex(0x45d0ff)}) {
        ParticleSystem& sparks = AddBurst(root, "Sparks", 8, color);
        sparks.shape = ParticleSystem::Shape::Chip;
        sparks.duration = 2.2f;
        sparks.rate = 30;
        sparks.lifetime = {1.2f, 1.9f};
        sparks.speed = {18, 30};
        sparks.size = {0.8f, 1.4f};
        sparks.spread = 20;
        sparks.gravity = 9;
        sparks.drag = 0.8f;
        sparks.endColor = color;
        sparks.sizeOverLife = {{0.7f, 1}, {1, 0}};
    }
}

}  // namespace

Template BoostPad() {
    return {"Boost pad", BuildBoostPad};
}

Template Nitro() {
    return {"Nitro", BuildNitro};
}

Template Blade() {
    return {"Blade", BuildBlade};
}

Template Spinner() {
    return {"Spinner", BuildSpinner};
}

Template Marker() {
    return {"Marker", BuildMarker};
}

Template Fireworks() {
    return {"Fireworks", BuildFireworks};
}

}  // namespace skidline::TrackObjects
