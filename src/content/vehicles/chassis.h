#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skidline {

/// The size of a car, in the space of its model: the road at y = 0, the middle of the car at x = z = 0.
struct ChassisDimensions {
    float width = 1.9f;
    float length = 4.2f;
    float height = 1.4f;  ///< From the road to the roof.
    float wheelRadius = 0.4f;
    float track = 1.7f;  ///< Between the middles of the left and right wheels.
    float frontAxle = 1.3f;
    float rearAxle = -1.3f;
    float mass = 1000;
};

/// What the rest of a car template hangs on.
struct Chassis {
    /// "Model": the space of `ChassisDimensions`, for meshes, damage zones and effects.
    SceneObject& model;
    /// Below `model`, at the hubs: "Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR".
    std::array<SceneObject*, 4> wheelMounts;
    /// For `CarInRaceController::carPusherCollider`.
    std::vector<Ref<Collider>> shoveColliders;
};

/// How far a car's root is above the road: its ground ray must start in the open.
inline constexpr float kRideHeight = 0.3f;

/// Adds the physical half of a car to its root: the body and its colliders, `DriftController`,
/// `CenterOfMassController`, `SelfRighting` and `ImpactEffects`.
Chassis AddChassis(SceneObject& root, const ChassisDimensions& dimensions = {});

}  // namespace skidline
