#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "race/hud/ui_coin.h"
#include "race/race_data.h"

namespace skidline {

class CarPlayerArrow;
class DriversController;
class JoystickAdapter;
class Label;
class RaceTopPanel;
class Slider;

/// The speedometer's reading for a forward speed in units/s.
int ShownSpeed(float forwardSpeed, int bonus);
/// What a car's upgrades add to the speedometer, and to nothing else.
int ShownSpeedBonus(int carRating);

/// Runs one race from the start to the player's finish: the HUD, the player's input and the clock.
///
/// It deactivates its object at the finish. The `PauseGameMenu` lies below it.
class RaceController : public Component {
public:
    static inline Event<> OnRaceEnd;

    Template raceTopPanelPrefab;          ///< The HUD, created as a child of this object.
    Template raceTopPanelPrefabVertical;  ///< The same for portrait.
    Ref<SceneObject> raceUIGameobject1;   ///< Carries the race interface's `Canvas`.
    std::vector<Template> coinObj;        ///< A `UICoin` for each `UICoinType`.
    Template carArrows;                   ///< The `CarPlayerArrow`.

    // The portrait controls
    Ref<JoystickAdapter> joystick;
    Ref<SceneObject> joysticBG, joysticBGWithoutAutoGass, joysticHandler;
    // The landscape controls
    Ref<SceneObject> gassButton, turnLeftButton, turnRightButton, breakButton;

    // Not read: the HUD panel carries its own.
    Ref<Label> playerSpeedText, lapUI, playerPositionUI, raceCount;
    Ref<Slider> lapProgressCounter;
    Ref<SceneObject> respawnText, pauseText;

    RaceData raceData;
    int laps = 0;
    float playerSpeed = 0;  ///< As shown.
    Ref<RaceTopPanel> raceTopPanel;
    Ref<CarPlayerArrow> currentArrows;  ///< From the start on, in portrait only.
    bool initialized = false;
    bool canTurning = true;  ///< Whether `Turn` is heeded.
    int gass = 0;            ///< 1 forward, -1 reverse.
    float turn = 0;          ///< -1 left to 1 right.

    bool Initialize();
    void StartRace();

    void Gass() { gass = 1; }
    void GassUP() { gass = 0; }
    void GassDown() { gass = -1; }
    void TurnLeft() { turn = -1; }
    void TurnRight() { turn = 1; }
    void TurnUP() { turn = 0; }
    void Turn(float value);
    /// Respawns the player's car.
    void ResetButton();

    /// Adds to the race's crash money and shows a coin.
    void ShowMoneyForCrash(Vec3 propPosition, int money, UICoinType coinUIType);

    /// Pays out that place and stops; the race loop calls it as the player finishes.
    void EndRace(int place);
    /// Ends the race at once with `raceData` as it stands.
    void TestGameover();
    void ReloadButton();
    void JoysticUI() {}

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void CreateHud();
    void ReadRaceSettings();
    void LayOutControls();
    void SetUpGameMode();
    Sequence HudLoop();
    Sequence RaceLoop();
    void HandOverResult();

    Ref<DriversController> driversController;
    Ref<SceneObject> raceUIGameobject;  ///< The HUD's object.
    int speedImprVisualModifier = 0;
    bool onMobile = false;
};

}  // namespace skidline
