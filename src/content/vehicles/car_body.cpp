#include "content/vehicles/car_body.h"

#include "content/vehicles/car_finish.h"
#include "content/vehicles/car_particles.h"
#include "content/vehicles/part_models.h"
#include "engine/physics/box_overlap_detector.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/layers.h"
#include "vehicle/car_customization.h"
#include "vehicle/damage/arcade_damage_system.h"
#include "vehicle/damage/car_hit_side_detection.h"
#include "vehicle/damage/damage_visualizer.h"
#include "vehicle/damage/raycast_car_side.h"
#include "vehicle/feedback/wheels_rotater.h"

namespace skidline {
namespace {

/// How far a side's zone reaches out of the hull and into it.
constexpr float kZoneReach = 0.3f;

/// A group of the model that comes loose and then falls off. Shift and turn are for the right-hand one.
struct Panel {
    std::string_view group;
    Vec3 side;
    float looseAt, lostAt;  ///< Health of its side.
    Vec3 shift, turn;
};

constexpr Panel kPanels[] = {
    {"bumper_front", kForward, 78, 25, {0, -0.08f, 0.02f}, {0, 4, 9}},
    {"hood", kForward, 50, 0, {0, 0.13f, 0}, {-17, 4, 4}},
    {"bumper_rear", -kForward, 78, 25, {0, -0.08f, -0.02f}, {0, -4, -9}},
    {"spoiler", -kForward, 50, 0, {0, -0.06f, 0}, {0, 7, 8}},
    {"door", kRight, 78, 25, {0.16f, -0.03f, 0}, {-5, -17, 0}},
};

RaycastCarSide& AddSide(SceneObject& model, std::string name, Vec3 outward, const ChassisDimensions& car) {
    SceneObject& zone = model.AddChild(std::move(name));
    const Vec3 footprint{std::max(car.width, car.track), 0, car.length};
    auto& box = zone.Add<BoxOverlapDetector>();
    box.center = outward * footprint / 2.0f + kUp * (car.height + car.wheelRadius) / 2.0f;
    // The ends take the corners; the flanks stop short of them, so that a head-on crash spares the doors.
    box.size =
        outward.z != 0 ? Vec3(footprint.x, 0, 2 * kZoneReach) : Vec3(2 * kZoneReach, 0, car.length / 2);
    box.size.y = car.height - car.wheelRadius;
    box.layers = kAllLayers & ~MaskOf(Layers::kGround);
    return zone.Add<RaycastCarSide>();
}

/// The four sides, each with the direction that it faces.
using Sides = std::vector<std::pair<Vec3, RaycastCarSide*>>;

Sides AddSides(SceneObject& root, SceneObject& model, const ChassisDimensions& car) {
    const std::pair<const char*, Vec3> layout[] = {
        {"Front side", kForward}, {"Rear side", -kForward}, {"Left side", -kRight}, {"Right side", kRight}};
    auto& detection = root.Add<CarHitSideDetection>();
    Sides sides;
    for (const auto& [name, outward] : layout) {
        sides.emplace_back(outward, &AddSide(model, name, outward, car));
        detection.sideTriggers.emplace_back(sides.back().second);
    }
    return sides;
}

void MakeBreakable(SceneObject& part, const Panel& panel, const Sides& sides) {
    const float hand = panel.side == kRight && part.LocalPosition().x < 0 ? -1 : 1;
    const Vec3 mirror{hand, 1, 1};
    part.SetLayer(Layers::kProp);  // It has no collider until it lies on the road.
    auto& damage = part.Add<DamageVisualizer>();
    damage.raycastCarSide = std::ranges::find(sides, panel.side * mirror, &Sides::value_type::first)->second;
    damage.damageStages = {
        {.maxHealth = panel.lostAt,
         .playParticles = PanelChipsTemplate(),
         .particlePlay = true,
         .destroyGM = true},
        {.minHealth = panel.lostAt,
         .maxHealth = panel.looseAt,
         .playParticles = PanelChipsTemplate(),
         .particlePlay = true,
         .changePosition = true,
         .newPosition = part.LocalPosition() + panel.shift * mirror,
         .newRotate = FromEuler(panel.turn * mirror * hand)},
    };
}

std::vector<Ref<MeshRenderer>> AddPanels(SceneObject& parent, const Model& model, const Sides& sides) {
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Model::Group& group : model.groups) {
        SceneObject& part = parent.AddChild(group.name);
        part.SetLocalPosition(group.pivot);
        renderers.emplace_back(part.Add<MeshRenderer>(group.mesh));
        const auto* panel = std::ranges::find(kPanels, group.name, &Panel::group);
        if (panel != std::end(kPanels)) MakeBreakable(part, *panel, sides);
    }
    return renderers;
}

/// A bare model, which `CarCustomization` replaces. It carries no `CarPart`: the car is the only catalogue
/// entry in its own template.
void AddStockPart(SceneObject& spawnPoint, const std::string& name) {
    AddPartMeshes(spawnPoint.AddChild(name), name);
}

void AddWheels(SceneObject& root, const Chassis& chassis, const Model& model, CarCustomization& fitting) {
    auto& rotater = root.Add<WheelsRotater>();
    rotater.wheelsSmokeParticles = WheelSmokeTemplate();
    for (SceneObject* mount : chassis.wheelMounts) {
        const bool isFront = mount->LocalPosition().z > 0, isLeft = mount->LocalPosition().x < 0;
        const Model::Point& hub = model.RequirePoint(isFront ? "wheel_front" : "wheel_rear");
        const float radius = hub.position.y;
        mount->SetLocalPosition(hub.position * Vec3(isLeft ? -1 : 1, 1, 1));
        // Only tells the skid marks how large the tyre is; the car rolls on the chassis's own spheres.
        auto& tyre = mount->Add<SphereCollider>();
        tyre.radius = radius;
        tyre.SetEnabled(false);

        SceneObject& spinning = mount->AddChild("Spin");
        (isFront ? rotater.wheelsFront : rotater.wheelsBack).push_back({spinning});
        SceneObject& spawnPoint = spinning.AddChild("Wheel point");
        spawnPoint.SetLocalEuler({0, isLeft ? 180 : 0, 0});
        spawnPoint.SetLocalScale(hub.scale * radius);
        AddStockPart(spawnPoint, "wheel_stock");
        fitting.wheelsSpawnPositions.emplace_back(spawnPoint);
    }
}

/// On the group of the same name when there is one, so that a hood takes its ornament along.
CarCustomization::Objects AddPartPoints(SceneObject& parent, const Model& model, const std::string& kind) {
    const Model::Group* group = model.FindGroup(kind);
    SceneObject& carrier = group ? *parent.FindDescendant(kind) : parent;
    CarCustomization::Objects spawnPoints;
    for (Model::Point point : model.PointsNamed(kind)) {
        point.name += " point";
        if (group) point.position -= group->pivot;
        spawnPoints.emplace_back(AddAt(carrier, point));
        AddStockPart(*spawnPoints.back(), kind + "_stock");
    }
    return spawnPoints;
}

}  // namespace

ChassisDimensions DimensionsOf(const Model& model) {
    const Vec3 front = model.RequirePoint("wheel_front").position,
               rear = model.RequirePoint("wheel_rear").position;
    const Vec3 corner = model.RequirePoint("hull").position;
    return {.width = 2 * corner.x,
            .length = 2 * corner.z,
            .height = corner.y,
            .wheelRadius = front.y,
            .track = 2 * front.x,
            .frontAxle = front.z,
            .rearAxle = rear.z};
}

SceneObject& AddAt(SceneObject& parent, const Model::Point& point) {
    SceneObject& child = parent.AddChild(point.name);
    child.SetLocalPosition(point.position);
    child.SetLocalRotation(point.rotation);
    child.SetLocalScale(point.scale);
    return child;
}

void AddCarBody(SceneObject& root, const Chassis& chassis, const Model& model,
                const std::vector<Color>& repaints) {
    const auto panels = AddPanels(chassis.model, model, AddSides(root, chassis.model, DimensionsOf(model)));

    // Ahead of the damage system, which copies the meshes as it starts.
    auto& finish = root.Add<CarFinish>();
    finish.modelName = model.name;
    finish.panels = panels;
    finish.repaints = repaints;

    auto& dents = root.Add<Brev_ADS::ArcadeDamageSystem>();
    dents.ObjectMeshFilters = panels;
    dents.deformationRadius = 1.25f;
    dents.deformationSmoothness = 0.4f;
    dents.maxDeformationsPerVertex = 2;

    auto& fitting = root.Add<CarCustomization>();
    AddWheels(root, chassis, model, fitting);
    fitting.capotCarPartSpawnPositions = AddPartPoints(chassis.model, model, "hood");
    fitting.roofCarPartSpawnPositions = AddPartPoints(chassis.model, model, "roof");
}

}  // namespace skidline
