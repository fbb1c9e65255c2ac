#pragma once

#include <functional>

#include "driver/autopilot.h"
#include "driver/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "race/boot/scene_config.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/race_controller.h"
#include "vehicle/drift_controller.h"

namespace skidline::test {

struct Practice {
    bool circuit =
        true;  ///< A ring that turns right from the origin; else a straight along z, with its finish at 500.
    bool portrait = false;
    bool firstRace = false;
    int drivers = 1;
    std::string modeSetUp;
    std::function<void(SceneConfig&)> dress;  ///< Adds to the track as it is built.
};

/// The whole game, counting down on a bare, flat track.
class PracticeRace : public Game {
public:
    explicit PracticeRace(const Practice& practice = {});

    void WaitForTheStart();

    static RaceController& Race() { return *Ref(Find<RaceController>()); }
    static DriversController& Drivers() { return *Ref(Find<DriversController>()); }
    static CarInRaceController& Tracker() { return *Drivers().playerPosition; }
    static DriftController& Car() { return *Drivers().playerCar; }
    static RigidBody& Body() { return Car().Object().Require<RigidBody>(); }
    /// An opponent; the same one each time.
    static DriftController& Rival();
};

/// An object with a trigger volume across the straight.
SceneObject& AddGate(float z, float depth = 4);

}  // namespace skidline::test
