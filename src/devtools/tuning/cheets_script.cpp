/*
 * Backs a tuning window whose controls act on three different targets. Lap changes go to the
 * running race and all its cars, most typed numbers go to the hub's preset, and the target offset
 * goes to the player's own drift controller. `InitConfigs` fetches the hub and the controller that
 * the setters use, then fills the slider and labels from the preset.
 */
#include "devtools/tuning/cheets_script.h"

#include <fmt/format.h>

#include "core/data_controller.h"
#include "devtools/tuning/level_ui_button.h"
#include "devtools/tuning/typed_number.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/race_controller.h"
#include "vehicle/drift_controller.h"
#include "vehicle/player_controller.h"

namespace skidline {

void CheetsScript::OpenChetsWindow() {
    // The flag is set on the first call, so the level buttons are created once and later calls
    // only toggle the window.
    if (!std::exchange(isSetupedLevels, true)) {
        for (int index = 0; index < std::ssize(DataController::instance->levelsDatabase.level); ++index) {
            SceneObject& button = Instantiate(levelButton, levelsUIWindow);
            button.name = fmt::format("Level {}", index);
            button.Require<LevelUIButton>().SetupButton(index);
        }
    }
    chetsWindow->SetActive(!chetsWindow->IsActive());
}

void CheetsScript::AddLapButton(int step) {
    // At 1 lap, a step of -1 gives max(0, 1) = 1, so the count stays.
    amountOfLaps = std::max(amountOfLaps + step, 1);
    lapsText->text = std::to_string(amountOfLaps);
    Ref(Find<RaceController>())->laps = amountOfLaps;
    // Each car copied the count at the start, and its place in the standings freezes once it is past it.
    for (CarInRaceController* car : FindAll<CarInRaceController>()) car->SetLaps(amountOfLaps);
}

void CheetsScript::InitConfigs() {
    // Must be set before the slider moves, because `SetRotVel` writes through it.
    gamedata = DataController::instance;
    const SceneObject& car = Ref(Find<PlayerController>())->Object();
    driverController = car.Require<DriftController>();
    // Fetched with `Get`, as the car may lack this one; the drift controller above is required.
    driverBoostersController = car.Get<DriverBoostersController>();

    // A reference into the hub, not a copy, so the labels show the preset as it stands after the
    // slider was set.
    const DriverStatsConfig& stats = gamedata->driversPresset;
    // Before the labels: a move of the slider leaves the bare value in its label.
    rotVelSlider->SetValue(stats.rotationVelostity);
    topSpeedValue->text = fmt::format("Start Top speed - {}", stats.topSpeed);
    accelValue->text = fmt::format("Start accel - {}", stats.accel);
    rotateValue->text = fmt::format("Start Rotate - {}", stats.rotation);
    rotateVelosityValue->text = fmt::format("Start Rotate vel - {}", stats.rotationVelostity);
    pushYForceText->text = fmt::format("Push Y Force - {}", stats.pushYForce);
    pushZForceText->text = fmt::format("Push Z Force - {}", stats.pushZForce);
    angDragGText->text = fmt::format("Ang Drag Ground - {}", stats.angDragGround);
    angDragAText->text = fmt::format("Ang Drag Air - {}", stats.angDragAir);
    gravityText->text = fmt::format("Gravity - {}", stats.carGravity);
}

void CheetsScript::ResetConfigs() {
    DataController::instance->ResetDriversStats();
    // Brings the slider and labels back in line with the restored preset; the reset itself only
    // reaches the hub.
    InitConfigs();
}

void CheetsScript::SetTopSpeed(std::string_view text) {
    ReadDecimal(text, gamedata->driversPresset.topSpeed);
}

void CheetsScript::SetAccel(std::string_view text) {
    ReadDecimal(text, gamedata->driversPresset.accel);
}

void CheetsScript::SetRotate(std::string_view text) {
    // Read as a whole number, unlike the other typed stats.
    ReadWhole(text, gamedata->driversPresset.rotation);
}

void CheetsScript::SetPushForceY(std::string_view text) {
    ReadDecimal(text, gamedata->driversPresset.pushYForce);
}

void CheetsScript::SetPushForceZ(std::string_view text) {
    ReadDecimal(text, gamedata->driversPresset.pushZForce);
}

void CheetsScript::SetAngDragAir(std::string_view text) {
    ReadDecimal(text, gamedata->driversPresset.angDragAir);
}

void CheetsScript::SetAngDragGround(std::string_view text) {
    ReadDecimal(text, gamedata->driversPresset.angDragGround);
}

void CheetsScript::SetCarGravity(std::string_view text) {
    ReadDecimal(text, gamedata->driversPresset.carGravity);
}

// Takes its value from the slider instead of typed text, and updates the label at once since the
// slider's position shows no number.
void CheetsScript::SetRotVel() {
    gamedata->driversPresset.rotationVelostity = rotVelSlider->Value();
    rotateVelosityValue->text = fmt::format("{}", rotVelSlider->Value());
}

void CheetsScript::SetTargetOffcet(std::string_view text) {
    DriftController& car = *driverController;
    // Both fields change together, and only if the text was read: typing 2.5 sets both to 2.5,
    // while text that is no number leaves the starting offset alone.
    if (ReadDecimal(text, car.targetOffset)) car.targetOffsetAtStart = car.targetOffset;
}

}  // namespace skidline
