#pragma once

#include "vehicle/drift_model.h"
#include "vehicle/faction.h"

namespace skidline {

/// The forerunner of `DriftController`: drives from its first step, and puts itself back on its wheels.
class NewCarController : public DriftModel {
public:
    using CarFaction = Faction;

    float TopSpeed = 30;  ///< Units/s.
    CarFaction carFaction = CarFaction::Player;
    bool inBoost = false;

private:
    static constexpr float AngDragG = 5, AngDragA = 0.05f;

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    bool IsPlayer() const override { return carFaction == CarFaction::Player; }

    void ReadInput();
    void CheckStuck();
    void Reset();

    bool inReset = false;
    bool isStuck = false;
    Vec3 spawnP;
    Quat spawnR;
};

}  // namespace skidline
