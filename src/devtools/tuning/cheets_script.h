#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class DataController;
class DriftController;
class DriverBoostersController;
class Label;
class Slider;

/// A race's tuning window: the lap count, the hub's working copy of the driver stats, and level jumps.
class CheetsScript : public Component {
public:
    Ref<SceneObject> chetsWindow;
    Ref<Label> lapsText;
    int amountOfLaps = 3;

    Template levelButton;  ///< Has a `LevelUIButton`.
    Ref<SceneObject> levelsUIWindow;

    Ref<Slider> rotVelSlider;
    Ref<Label> topSpeedValue, accelValue, rotateValue, rotateVelosityValue;
    Ref<Label> pushYForceText, pushZForceText, angDragGText, angDragAText, gravityText;
    Ref<Label> targetOffcetValue;  ///< Not read.

    /// Opens the window, or closes it.
    void OpenChetsWindow();
    /// Changes the running race's laps, to no fewer than one.
    void AddLapButton(int step);
    /// Finds the player's car and shows the preset. The setters need it to have run.
    void InitConfigs();
    void ResetConfigs();

    // These edit `DataController::driversPresset`, which no car reads, and leave the labels as they are.
    void SetTopSpeed(std::string_view text);
    void SetAccel(std::string_view text);
    void SetRotate(std::string_view text);  ///< A whole number.
    void SetPushForceY(std::string_view text);
    void SetPushForceZ(std::string_view text);
    void SetAngDragAir(std::string_view text);
    void SetAngDragGround(std::string_view text);
    void SetCarGravity(std::string_view text);
    /// From the slider; its label shows the bare value.
    void SetRotVel();

    /// Acts on the player's car at once.
    void SetTargetOffcet(std::string_view text);

private:
    Ref<DataController> gamedata;
    Ref<DriftController> driverController;
    Ref<DriverBoostersController> driverBoostersController;
    bool isSetupedLevels = false;
};

}  // namespace skidline
