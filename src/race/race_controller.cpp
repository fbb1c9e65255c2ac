/*
 * Takes a race from set-up to the handover of its result. Initialize builds the HUD, keeps it
 * hidden and reads the level's settings; StartRace shows it and starts two loops, of which
 * RaceLoop also detects the finish. Input handlers merely store `gass` and `turn`, and OnLateFrame
 * passes them on to the player's car. Crash money, time and place gather in `raceData`, which goes
 * to the GameoverController at the end. Initialize has to run before StartRace, which relies on
 * the HUD and the drivers it finds.
 */
#include "race/race_controller.h"

#include "core/data_controller.h"
#include "core/game_modes.h"
#include "core/platform_communication.h"
#include "core/scenes_controller.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"
#include "race/boot/meta_controller.h"
#include "race/boot/scene_config.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/hud/pause_game_menu.h"
#include "race/hud/race_top_panel.h"
#include "race/modes/gamemode_initialze.h"
#include "race/result/gameover_controller.h"
#include "services/analytics/analytic_event_controller.h"
#include "vehicle/camera/car_player_arrow.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kHudSeconds = 0.2f;
constexpr float kRaceLoopSeconds = 0.01f;
constexpr Vec2 kPortraitResolution{1080, 1920};

constexpr float kCoinSeconds = 2;
constexpr float kCoinParentSeconds = 2.2f;
constexpr float kPortraitCoinScale = 1.4f;

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The speed is held to 0 to 70, scaled and cut to a whole number: 20 gives 75, and 70 gives 262.
// The bonus joins only from 1 unit/s, so a car that stands or reverses reads 0 instead of its
// bonus. With a bonus of 30, a speed of 20 reads 105.
int ShownSpeed(float forwardSpeed, int bonus) {
    constexpr float kFastestShown = 70, kDialPerUnit = 3.75f;
    return static_cast<int>(std::clamp(forwardSpeed, 0.0f, kFastestShown) * kDialPerUnit) +
           (forwardSpeed >= 1 ? bonus : 0);
}

// Integer division drops the remainder: a rating of 90 adds 22. Ratings from 1400 up all add 350.
int ShownSpeedBonus(int carRating) {
    return std::clamp(carRating / 4, 0, 350);
}

bool RaceController::Initialize() {
    // Comes first, as hiding the HUD and LayOutControls both use the objects created here.
    CreateHud();
    driversController = Find<DriversController>();
    Log::Info("driversController = Find<DriversController>();");
    MetaController::OnStartRace.Subscribe(this, &RaceController::StartRace);
    Log::Info("MetaController.OnStartRace += StartRace;");
    raceUIGameobject->SetActive(false);
    Log::Info("raceUIGameobject.SetActive(false);");

    ReadRaceSettings();
    onMobile = true;
    LayOutControls();
    SetUpGameMode();

    PlatformCommunication::GameplayStat();
    if (DataController::instance->savingsData.raceCount == 1) {
        AnalyticEventController::LoadingInfo("6_EndInitRaceController");
    }
    // Set last, because OnFrame and OnLateFrame use the drivers as soon as they see it.
    initialized = true;
    return true;
}

void RaceController::CreateHud() {
    const bool portrait = DataController::instance->IsVertical;
    raceUIGameobject = Instantiate(portrait ? raceTopPanelPrefabVertical : raceTopPanelPrefab, &Object());
    raceTopPanel = raceUIGameobject->Require<RaceTopPanel>();
    if (portrait) raceUIGameobject1->Require<Canvas>().referenceResolution = kPortraitResolution;

    raceTopPanel->ResetButton->onClick.Subscribe(this, &RaceController::ResetButton);
    const Ref<PauseGameMenu> pause = Object().GetInChildren<PauseGameMenu>();
    // PauseGameMenu subscribes to this button two frames after its own start, so the reference has
    // to be in place by then.
    pause->openPause = raceTopPanel->pauseButton;
}

void RaceController::ReadRaceSettings() {
    DataController& hub = *DataController::instance;
    speedImprVisualModifier = ShownSpeedBonus(hub.GetCurrentCar()->Rating());
    Log::Info("speedImprVisualModifier = DataController.instance.GetCurrentCar().Rating() / 4;");

    laps = hub.levelsDatabase.LevelOrFirst(hub.savingsData.currentLevel).amountOfLaps;
    Log::Info(
        "laps = "
        "DataController.instance.levelsDatabase.level[DataController.instance.savingsData.currentLevel]."
        "amountOfLaps;");

    // A track that is not a circuit is driven once, whatever the level table says.
    if (!Find<SceneConfig>()->isLevelCircled) laps = 1;
    Log::Info("if (!sceneConfig.isLevelCircled) laps = 1;");
}

void RaceController::LayOutControls() {
    const bool portrait = DataController::instance->IsVertical;
    for (SceneObject* button : {gassButton, turnLeftButton, turnRightButton}) Show(button, !portrait);
    for (SceneObject* stickPart : {joysticBG, joysticHandler}) Show(stickPart, portrait);
    for (SceneObject* unused : {joysticBGWithoutAutoGass, raceTopPanel->respawnText, raceTopPanel->pauseText})
        Show(unused, false);
    // Landscape begins without gas, until a handler sets it; portrait keeps the value that `gass`
    // already has.
    if (!portrait) gass = 0;
}

void RaceController::SetUpGameMode() {
    DataController& hub = *DataController::instance;
    // The loop does not stop at a match, so several entries for the same mode are all started.
    for (const GameModeInRace& entry : Find<SceneConfig>()->gameModesInRace) {
        if (entry.gameModeName == hub.GetCurrentGameModeLevelConfig().gameModeLevelConfig) {
            entry.scenePrefab->InitializeGameMode();
        }
    }
    if (hub.savingsData.inBonusLevel && hub.CurrentGameMode->gameModeName == GameModes::kBonus) {
        // The rewards read this copy in `raceData`, so it is taken here, before the bonus level is
        // marked complete.
        raceData.inBonusLevel = true;
        hub.CompleteBonusLevel();
    }
}

void RaceController::OnDisable() {
    // The event is static and can outlive this object, so a subscription left behind would call a
    // controller that is gone.
    MetaController::OnStartRace.Unsubscribe(this);
}

void RaceController::StartRace() {
    const DataController& hub = *DataController::instance;
    raceUIGameobject->SetActive(true);
    raceTopPanel->raceCount->text = "LEVEL " + std::to_string(hub.savingsData.raceCount);
    if (hub.IsVertical) {
        // The arrows become a child of the player's car and so exist only once the race has
        // started.
        DriftController& car = *driversController->playerCar;
        currentArrows = Instantiate(carArrows, &car.Object()).Require<CarPlayerArrow>();
        currentArrows->InitJoystick(joystick, &car);
    }
    StartSequence(HudLoop());
    StartSequence(RaceLoop());
}

Sequence RaceController::HudLoop() {
    while (true) {
        co_await Seconds(kHudSeconds);
        const CarInRaceController& player = *driversController->playerPosition;
        raceTopPanel->lapUI->text = fmt::format("Lap {}/{}", player.curLap, laps);
        // The whole laps are taken off to leave the share of the current one: 2.25 in lap 2 shows
        // as 0.25.
        raceTopPanel->lapProgressCounter->SetValue(static_cast<float>(player.carProcents - player.curLap));
        raceTopPanel->playerPositionUI->text = std::to_string(player.carPosition);
    }
}

Sequence RaceController::RaceLoop() {
    const double startTime = Time::Now();
    // With three laps the loop runs while `curLap` is 1 to 3 and ends when it becomes 4.
    while (driversController->playerPosition->curLap <= laps) {
        const int speed = ShownSpeed(driversController->playerCar->pvel.z, speedImprVisualModifier);
        playerSpeed = static_cast<float>(speed);
        raceTopPanel->playerSpeedText->text = std::to_string(speed);
        // Written on every pass, so TestGameover also hands over a recent time.
        raceData.raceTime = static_cast<float>(Time::Now() - startTime);
        co_await Seconds(kRaceLoopSeconds);
    }
    EndRace(driversController->playerPosition->carPosition);
}

void RaceController::EndRace(int place) {
    // The place must be stored before HandOverResult, which passes `raceData` on.
    raceData.playerPosition = place;
    HandOverResult();
    DataController::instance->GameplayStop();
    Object().SetActive(false);
}

void RaceController::TestGameover() {
    HandOverResult();
    Object().SetActive(false);
}

void RaceController::HandOverResult() {
    // Listeners hear of the end before the rewards are worked out.
    OnRaceEnd.Raise();
    const Ref<GameoverController> rewards = Find<GameoverController>();
    rewards->GameoverLogic(raceData);
}

void RaceController::OnFrame() {
    if (initialized && Input::Current().WentDown(Key::R)) ResetButton();
}

// The stored values are sent again each frame, so a held button needs just one call when pressed
// and one when released.
void RaceController::OnLateFrame() {
    if (!initialized || !onMobile) return;
    driversController->playerCar->ChangeGass(gass);
    driversController->playerCar->ChangeTurn(turn);
}

// While steering is locked, `turn` keeps its last value. TurnLeft, TurnRight and TurnUP do not
// consult the lock.
void RaceController::Turn(float value) {
    if (canTurning) turn = value;
}

void RaceController::ResetButton() {
    driversController->playerPosition->ResetCar();
}

void RaceController::ReloadButton() {
    ScenesController::LoadLevel();
}

void RaceController::ShowMoneyForCrash(Vec3 propPosition, int money, UICoinType coinUIType) {
    // Counted before the HUD check, so the money is earned even when no coin can be shown.
    raceData.scoreForCrash += money;
    if (!raceUIGameobject) return;

    const bool isBig = coinUIType == UICoinType::BIG_OBJECT;
    // The HUD's position serves big coins, and small ones too when there is no main camera.
    Vec3 position = raceUIGameobject->Position();
    if (const Camera* camera = Camera::Main(); camera && !isBig) {
        position = Vec3(Vec2(camera->WorldToScreen(propPosition)), 0);
    }
    // Entry 0 is the small coin and entry 1 the big one; `at` throws if the list is shorter.
    SceneObject& coin = Instantiate(coinObj.at(isBig ? 1 : 0), position, Quat(), raceUIGameobject);
    coin.Require<UICoin>().money->text = std::to_string(money);
    Destroy(coin, kCoinSeconds);

    // The coin animates its own scale, so portrait enlarges it from above.
    if (DataController::instance->IsVertical) {
        SceneObject& holder = raceUIGameobject->AddChild("Coin parent");
        holder.SetPosition(position);
        coin.SetParent(&holder);
        holder.SetLocalScale(Vec3(kPortraitCoinScale));
        // The holder outlasts the coin by 0.2 s, so the coin's own removal comes first.
        Destroy(holder, kCoinParentSeconds);
    }
}

}  // namespace skidline
