#pragma once

#include "content/physics_setup.h"
#include "content/vehicles/chassis.h"
#include "driver/stage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/layers.h"
#include "vehicle/drift_controller.h"

namespace skidline::test {

/// A stage whose every frame is one physics step, for cars that are only a chassis.
class TestTrack : public Stage {
public:
    TestTrack() {
        frameSeconds = Time::kFixedStep;
        SetUpPhysics();
    }

    static BoxCollider& AddBox(Vec3 position, Vec3 size, int layer = Layers::kDefault, Vec3 euler = {}) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPose(position, FromEuler(euler));
        object.SetLayer(layer);
        auto& box = object.Add<BoxCollider>();
        box.size = size;
        return box;
    }

    static void AddFlatGround() { AddBox({0, -1, 0}, {2000, 2, 2000}, Layers::kGround); }

    /// A player's car in a running race, its wheels at `position`. It starts with the next step.
    static DriftController& AddCar(Vec3 position = {}, Vec3 euler = {}, ChassisDimensions size = {}) {
        const Template bare("Car", [size](SceneObject& root) { AddChassis(root, size); });
        auto& car =
            Instantiate(bare, position + kUp * kRideHeight, FromEuler(euler)).Require<DriftController>();
        car.isRaceStarted = true;
        car.CorrectingRotation(0);
        return car;
    }
};

inline RigidBody& BodyOf(const Component& car) {
    return car.Object().Require<RigidBody>();
}

inline float Heading(const Component& car) {
    return DeltaAngle(0, car.Object().Euler().y);
}

}  // namespace skidline::test
