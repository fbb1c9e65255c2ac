#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace skidline {

class DataController;
class Image;
class Label;
class MetaController;
class RaceController;
class View;

/// One improvement's button on the older panel.
struct ImpButtonUI {
    Ref<Label> levelText, priceText;
    Ref<SceneObject> grayImage;  ///< Shown when it cannot be bought.
};

/// The race scene's overlay: the countdown, the first race's steering tutorial, and an older upgrade panel
/// that no track lays out at present. A hint object that an orientation does not need may be left empty.
class MainMenuUI : public Component {
public:
    Ref<Label> raceCountDown;
    /// 3, 2 and 1 as each is shown, then 0 at the start.
    Event<int> onCountdown;

    Ref<SceneObject> controls1, controls2;                ///< Hints that the countdown hides.
    Ref<SceneObject> controlHint, arrowRight, arrowLeft;  ///< The same, of the landscape tutorial.
    Ref<SceneObject> controlHintVertical,
        arrowsobjects;  ///< The portrait tutorial; the arrows stay 2 s longer.
    Ref<SceneObject> finger, arrowRightForVert, arrowLeftForVert;  ///< The finger moves between the two.
    Ref<SceneObject> dontTouch;
    float duration = 10;    ///< Real seconds for which the tutorial watches the stick,
    float interval = 0.1f;  ///< and between its looks.

    void Initialize();
    /// Starts the countdown, once.
    void StartRaceButton();
    void ShowTutorial();
    void HideTutorial();
    void HideArrows();

    // The older panel

    Ref<View> mainWindow, newCarWindow;
    Ref<Label> moneyText, raceCount, carProgress;
    Ref<Image> newCarImage, openingCarProgressSlider, openingCarImage, openingCarImage2;
    ImpButtonUI engineButton, nitroButton, controllButton;
    Ref<SceneObject> addGearsForAdsButton;
    Template gearPrefab;
    Ref<SceneObject> coinSpawnPivot, coinFlyPosition;  ///< Where the gears appear, and where they fly.

    void UpdateUI();
    /// Only redraws.
    void BuyImproovementButton(int imprType);
    void CarOpeningProgressUI();
    void IsCarOpen();
    void OpenCarButton();
    void TakeCar();
    /// Plays the flight of the gears; it grants none.
    void GearsForAdsButtonTEST();

private:
    void OnDisable() override;
    Sequence CountDown();
    void OpenGate();
    Sequence Tutorial();
    Sequence HidingTutor();
    float StickValue() const;
    Sequence GearsCoorutine();

    Ref<DataController> gameData;
    Ref<MetaController> metaController;
    Ref<RaceController> raceController;
    bool raceStarted = false;
    bool holdsTime = false;  ///< The tutorial has stopped the game.
    Tween sequence;
    float startXJoystic = 0;

    std::string openedCar;  ///< The next car to open; empty when there is none.
    int gearsForAdsUsed = 0;
    int lastGears = 0;
    [[maybe_unused]] bool canOpenCar = false;
};

}  // namespace skidline
