/*
 * Makes templates for vehicles, parts and the direction marker; assembly itself waits until a
 * template's recipe runs. A vehicle's recipe reads its table entry, builds the chassis, hangs
 * body, shadow and sounds on it, then lets the entry's role finish the car before `CarConfig` is
 * added. A part's recipe goes by the start of its name, which settles its type and the view in its
 * icon.
 */
#include "content/vehicles/catalog.h"

#include "content/vehicles/car_body.h"
#include "content/vehicles/car_particles.h"
#include "content/vehicles/car_shadow.h"
#include "content/vehicles/part_models.h"
#include "content/vehicles/police_beacon.h"
#include "core/config/car_part.h"
#include "engine/base/json_asset.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/spline/spline.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/drivers/neutral_car_ai.h"
#include "race/drivers/police.h"
#include "vehicle/camera/car_local_setting.h"
#include "vehicle/drift_controller.h"
#include "vehicle/feedback/car_direction_shower.h"
#include "vehicle/feedback/car_effects.h"
#include "vehicle/feedback/car_engine_sound.h"

namespace skidline {
namespace {

constexpr float kTrafficSpeed = 14;

/// A vehicle while its recipe runs.
struct Vehicle {
    SceneObject& root;
    const Model& model;
    Chassis chassis;
};

// Adds a further source on each call, so that every sound keeps its own clip and volume. The
// source is set to loop but not started here.
AudioSource& AddSound(SceneObject& root, std::string clip, float volume) {
    auto& source = root.Add<AudioSource>();
    source.clip = AudioClip(std::move(clip));
    source.volume = volume;
    source.positional = true;
    source.loop = true;
    return source;
}

void AddSounds(SceneObject& root) {
    auto& sound = root.Add<CarEngineSound>();
    sound.engineAudioSource = AddSound(root, "engine", 0.3f);
    sound.skidAudioSource = AddSound(root, "skid", 1);
    sound.nitroAudioSource = AddSound(root, "nitro_loop", 0.5f);
    sound.nitroStart = AudioClip("nitro_start");
    sound.nitroLoop = AudioClip("nitro_loop");
}

// Adds one set of flames per "exhaust" point and one trail per "trail" point, so the model decides
// how many there are.
void AddBoostEffects(const Vehicle& car) {
    auto& effects = car.root.Add<CarEffects>();
    for (const Model::Point& exhaust : car.model.PointsNamed("exhaust")) {
        for (const auto& jet : AddNitroFlame(AddAt(car.chassis.model, exhaust)))
            effects.nitroParticles.push_back(jet);
    }
    for (const Model::Point& lamp : car.model.PointsNamed("trail")) {
        auto& trail = AddAt(car.chassis.model, lamp).Add<TrailRenderer>();
        trail.emitting = false;
        trail.seconds = 0.14f;
        trail.width = 0.16f;
        trail.color = Color::Hex(0x46c8ff);
        effects.trails.emplace_back(trail);
    }
}

void MakeRacer(const Vehicle& car) {
    AddBoostEffects(car);
    auto& tracker = car.root.Add<CarInRaceController>();
    tracker.carPusherCollider = car.chassis.shoveColliders;
    tracker.carProjectorPosition = car.root.AddChild("Position projector").Add<SplineProjector>();
    tracker.carProjectorAI = car.root.AddChild("Racing line projector").Add<SplineProjector>();
    // They stand at the car's origin, so they project the car's own pose, which is worked out anyway, and
    // spare working out theirs.
    tracker.carProjectorPosition->target = tracker.carProjectorAI->target = car.root;
    // Centred on the body's bounds, since the model's own origin lies down on the road.
    SceneObject& blast = car.chassis.model.AddChild("Explosion");
    blast.SetLocalPosition(car.model.mesh->bounds.center);
    tracker.explosionParticles = AddExplosion(blast);

    auto& drift = car.root.Require<DriftController>();
    auto& boosters = car.root.Add<DriverBoostersController>();
    boosters.driftController = drift;
    // Recorded while the car is built, so it holds the chassis's default and not a driver's figure
    // that a race sets later.
    boosters.topSpeedAtStart = drift.topSpeed;

    // Far enough up to see the road over the roof.
    const ChassisDimensions size = DimensionsOf(car.model);
    // A height of 1.4 and a length of 4.2 give 3.6 up and 2.1 + 1.4 + 3.7 = 7.2 back.
    car.root.Add<CarLocalSetting>().followOffset = {0, size.height + 2.2f,
                                                    -size.length / 2 - size.height - 3.7f};
}

void MakePolice(const Vehicle& car) {
    auto& drift = car.root.Require<DriftController>();
    drift.carFaction = Faction::Enemy;
    car.root.Add<PoliceAI>().driftController = drift;

    auto& beacon = car.root.Add<PoliceBeacon>();
    beacon.siren = AddSound(car.root, "siren", 0.5f);
    // The order here is the order of the flashes, because `PoliceBeacon` steps through the list by
    // index: red, then blue.
    for (const auto& [point, rgb] : {std::pair("flash_red", 0xff2a2a), std::pair("flash_blue", 0x2a6bff)}) {
        SceneObject& lamp = AddAt(car.chassis.model, car.model.RequirePoint(point));
        beacon.flashes.emplace_back(AddLampFlash(lamp, Color::Hex(rgb)));
    }
}

void MakeTraffic(const Vehicle& car) {
    auto& drift = car.root.Require<DriftController>();
    drift.carFaction = Faction::Neutral;
    // Lowers the chassis's default of 48; the other handling values stay as `AddChassis` set them.
    drift.topSpeed = kTrafficSpeed;
    auto& projector = car.root.AddChild("Path projector").Add<SplineProjector>();
    projector.target = car.root;  // As a racer's projectors do.
    car.root.Add<NeutralCarAI>().carProjectorAI = projector;
}

// What the table's "role" selects. A new role needs a row in `kRoles` and a mention in the failure
// message of `BuildVehicle`.
struct Role {
    std::string_view name;
    void (*make)(const Vehicle&);
    bool isRepainted;
};

constexpr Role kRoles[] = {
    {"racer", MakeRacer, true}, {"police", MakePolice, false}, {"traffic", MakeTraffic, true}};

// Loaded on the first call and kept until the program ends, so later edits to the file show only
// after a restart.
const JsonAsset& VehicleTable() {
    static const JsonAsset table = JsonAsset::Load("vehicles.json");
    return table;
}

void BuildVehicle(SceneObject& root, const std::string& name) {
    const JsonAsset entry = VehicleTable()["vehicles"][name];
    entry.AllowOnly({"model", "role"});
    const auto* role = std::ranges::find(kRoles, entry["role"].As<std::string>(), &Role::name);
    // `role` is dereferenced right below, so this must not carry on with the end pointer.
    if (role == std::end(kRoles)) entry["role"].Fail("expected racer, police or traffic");
    std::vector<Color> repaints;
    if (role->isRepainted) {
        // Read from the top of the table and not from the entry: all repainted vehicles share one
        // list. For the police car it stays empty.
        for (const JsonAsset& paint : VehicleTable().Items("repaints")) repaints.push_back(paint.As<Color>());
    }

    const Model& model = ModelLibrary::Load(entry["model"].As<std::string>());
    const ChassisDimensions size = DimensionsOf(model);
    // Comes before the rest, which hangs on `chassis.model`; the role functions also require the
    // `DriftController` that this adds to the root.
    const Vehicle car{root, model, AddChassis(root, size)};
    AddCarBody(root, car.chassis, model, repaints);
    // A child of the model, because the shadow casts its ray from its parent's position. The
    // second component of the size runs along z, hence the length.
    car.chassis.model.AddChild("Shadow").Add<CarShadow>().size = {size.width, size.length};
    AddSounds(root);
    role->make(car);

    auto& config = root.Add<CarConfig>();
    // Replaces the random default, so that every copy of a car has the same id and can be found by
    // it.
    config.id = name;
    // `CarTemplate` only wraps this same recipe. If the icon built its model right here, the
    // recipe would call itself without end.
    config.carIcon = Sprite::OfModel(CarTemplate(name));
}

/// A part's kind is the start of its name.
struct PartKind {
    std::string_view prefix;
    CarPartObjectType type;
    Vec3 iconView;
};

// The first prefix that fits wins, so if one ever begins another, the longer must stand first. The
// underscore is part of the match.
constexpr PartKind kPartKinds[] = {
    {"wheel_", CarPartObjectType::WHEEL, {10, 247, 0}},
    {"hood_", CarPartObjectType::CAPOT, {28, 212, 0}},
    {"roof_", CarPartObjectType::ROOF, {24, 222, 0}},
};

// Null when no prefix fits. Otherwise it points into the constant table, so recipes may keep the
// pointer for as long as they like.
const PartKind* KindOf(std::string_view name) {
    const auto* kind =
        std::ranges::find_if(kPartKinds, [&](const auto& each) { return name.starts_with(each.prefix); });
    return kind == std::end(kPartKinds) ? nullptr : kind;
}

/// The part as the shop shows it: hoods and roofs on a piece of bodywork, without which the flat ones would
/// be hard to make out.
Sprite PartIcon(const std::string& name, const PartKind& kind) {
    // Captures copies of the name and the kind, since the recipe may run after this call has
    // returned.
    const Template display(name + " display", [=](SceneObject& root) {
        AddPartMeshes(root, name);
        if (kind.type == CarPartObjectType::WHEEL) return;
        root.AddChild("Stand").Add<MeshRenderer>(ModelLibrary::Load("cars/shared:PartStand").mesh);
    });
    return Sprite::OfModel(display, kind.iconView);
}

}  // namespace

// Only the name is checked here; a bad role or model comes to light when the recipe runs. The
// recipe owns its copy of the name, as the view may not outlive the call.
Template CarTemplate(std::string_view name) {
    if (!VehicleTable()["vehicles"].Has(name)) return {};
    return {std::string(name), [id = std::string(name)](SceneObject& root) { BuildVehicle(root, id); }};
}

// Both tests are needed: a fitting prefix does not prove that the model exists, nor does a model
// prove that it has a kind.
Template PartTemplate(std::string_view name) {
    const PartKind* kind = KindOf(name);
    if (!kind || !HasPartModel(name)) return {};
    return {std::string(name), [kind, id = std::string(name)](SceneObject& root) {
                AddPartMeshes(root, id);
                auto& part = root.Add<CarPart>();
                part.id = id;
                part.carPartType = kind->type;
                part.carPartIcon = PartIcon(id, *kind);
            }};
}

Template DirectionMarkerTemplate() {
    return {
        "Direction marker", [](SceneObject& root) {
            SceneObject& arrow = root.AddChild("Arrow");
            // Measured from a root that rides as high as a car's: 0.15 - 0.3 = -0.15, which leaves
            // the arrow 0.15 above the road.
            arrow.SetLocalPosition(kUp * (0.15f - kRideHeight));
            auto& marker = root.Add<CarDirectionShower>();
            marker.directionArrowGameobjet = arrow;
            // Starts with an alpha of 0, so nothing shows until the image is given some.
            marker.arrowImage = arrow.Add<MeshRenderer>(
                ModelLibrary::Load("cars/shared:DirectionArrow").mesh,
                Material{.baseColor = kWhite.WithAlpha(0), .blend = Material::Blend::Alpha, .lit = false});
        }};
}

std::vector<std::string> CarNames() {
    return VehicleTable()["vehicles"].Keys();
}

// Keeps just the models that have a kind, the same test as in `PartTemplate`, so helper models in
// the file are not offered as parts.
std::vector<std::string> PartNames() {
    std::vector<std::string> names = PartModelNames();
    std::erase_if(names, [](const std::string& name) { return !KindOf(name); });
    return names;
}

}  // namespace skidline
