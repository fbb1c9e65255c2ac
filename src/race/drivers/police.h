#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class DriversController;

/// A police car, which drives straight at its target.
class PoliceAI : public Component {
public:
    Ref<DriftController> driftController;

    /// Also starts the car.
    void ChangeTarget(SceneObject& target);
};

/// Things that the police could go after.
class PoliceTargers : public Component {
public:
    std::vector<Ref<SceneObject>> policeTargets;

    /// Null when there are none.
    SceneObject* GetRandomTarger();
};

/// A volume that, when anything first enters it, sends each of its police cars after a random racer.
class PoliceTrigger : public Component {
public:
    std::vector<Ref<PoliceAI>> policies;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<DriversController> driversController;
    bool initialized = false;
};

}  // namespace skidline
