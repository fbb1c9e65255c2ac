/*
 * Gives a race two developer tools on one canvas: a tuning window for the car preset, laps and
 * levels, and a small handling panel. AddRaceTools makes the two opener buttons first and passes
 * each to the function that builds its tool and subscribes to it. The widgets built here are
 * stored in fields of CheetsScript and CarSetuper, and what is typed or pressed goes back to their
 * setters. Both tools start hidden, and the canvas takes everything with it when the race ends.
 */
#include "content/devtools/race_tools.h"

#include "content/devtools/tool_widgets.h"
#include "devtools/tuning/car_setuper.h"
#include "devtools/tuning/cheets_script.h"
#include "devtools/tuning/level_ui_button.h"
#include "engine/scene/find.h"
#include "race/race_controller.h"

namespace skidline {
namespace {

using namespace kit;

constexpr int kOverPauseMenu = 8;
constexpr Vec2 kRowSize{780, 76};
constexpr Vec2 kLevelSize{120, 100};

// Recipe for one level button, which CheetsScript receives as a template. The press goes to the
// LevelUIButton on the same root.
void BuildLevelButton(SceneObject& root) {
    SetPlace(root, Sized(kLevelSize.x, kLevelSize.y));
    auto& level = root.Add<LevelUIButton>();
    MakeButton(root, palette::kCard).button.onClick.Subscribe(&level, &LevelUIButton::ChooseLevelButton);
    level.levelNumberText = AddText(root, "Number", Stretch(10, 10, 6, 16), "", kHeading);
    level.lockObject = AddIcon(root, TopRight(0, 0, 44, 44), "lock").Object();
    level.SetupLevelStatus(true);
}

void AddPresetRows(CheetsScript& tuning, SceneObject& grid) {
    const Place size = Sized(kRowSize.x, kRowSize.y);
    // Makes a row whose entry is passed to the given setter as text, then calls InitConfigs, so
    // each new value is followed by a fresh set-up. The returned label is kept by the caller in
    // the matching field.
    const auto add = [&](const std::string& name, void (CheetsScript::*set)(std::string_view)) -> Label& {
        return AddNumberRow(grid, size, name, [&tuning, set](const std::string& text) {
            (tuning.*set)(text);
            tuning.InitConfigs();
        });
    };
    tuning.topSpeedValue = add("Top speed", &CheetsScript::SetTopSpeed);
    tuning.accelValue = add("Accel", &CheetsScript::SetAccel);
    tuning.rotateValue = add("Rotate", &CheetsScript::SetRotate);

    // This value is set with a slider instead of typed. The text stops 340 short of the right edge
    // and the slider is 330 wide, which leaves 10 between them.
    SceneObject& row = AddGroup(grid, "Rotate vel row", size);
    tuning.rotateVelosityValue = AddText(row, "Value", Stretch(0, 340, 0, 0), "", kBody.Sized(34).Left());
    tuning.rotVelSlider = AddSlider(row, "Rotate vel", Right(0, 0, 330, kRowSize.y));
    // The slider's new value is dropped because SetRotVel takes no argument; the script holds the
    // slider itself in rotVelSlider, which is therefore assigned first.
    tuning.rotVelSlider->onValueChanged.Subscribe(&tuning, [&tuning](float) { tuning.SetRotVel(); });

    tuning.pushYForceText = add("Push Y", &CheetsScript::SetPushForceY);
    tuning.pushZForceText = add("Push Z", &CheetsScript::SetPushForceZ);
    tuning.angDragGText = add("Drag on ground", &CheetsScript::SetAngDragGround);
    tuning.angDragAText = add("Drag in air", &CheetsScript::SetAngDragAir);
    tuning.gravityText = add("Gravity", &CheetsScript::SetCarGravity);
    tuning.targetOffcetValue = add("Target offset", &CheetsScript::SetTargetOffcet);
}

void AddLapsAndLevels(CheetsScript& tuning, SceneObject& body) {
    SceneObject& laps =
        AddGroup(body, "Laps", Oriented(BottomLeft(0, 10, kRowSize.x, 100), Bottom(0, 150, kRowSize.x, 100)));
    AddText(laps, "Caption", Left(0, 0, 110, 80), "Laps", kBody.Left());
    tuning.lapsText = AddText(laps, "Lap count", Left(215, 0, 80, 80), "", kHeading);
    // The count sits between the two buttons: -1 spans 115 to 211, the count 215 to 295, and +1
    // 300 to 396. The reset button, 340 wide at the right of a 780 row, begins at 440.
    for (const int step : {-1, 1}) {
        AddToolButton(laps, Left(step < 0 ? 115 : 300, 0, 96, 90), step < 0 ? "-1" : "+1")
            .button.onClick.Subscribe(&tuning, [&tuning, step] { tuning.AddLapButton(step); });
    }
    AddToolButton(laps, Right(0, 0, 340, 90), "Reset preset", palette::kRed)
        .button.onClick.Subscribe(&tuning, &CheetsScript::ResetConfigs);

    SceneObject& levels =
        AddGroup(body, "Levels", Oriented(BottomRight(0, 0, kRowSize.x, 120), Bottom(0, 0, kRowSize.x, 120)));
    AddText(levels, "Caption", Left(0, 0, 140, 80), "Levels", kBody.Left());
    tuning.levelButton = {"Level button", BuildLevelButton};
    tuning.levelsUIWindow =
        AddScrollRow(AddWell(levels, "Well", Stretch(150, 0, 0, 0)), "List", Stretch(8), 10).content;
}

void AddTuningWindow(SceneObject& canvas, Button& opener) {
    // The script sits on the canvas and not on the window, so it stays on an active object while
    // the window is hidden.
    auto& tuning = canvas.Add<CheetsScript>();
    const WindowFrame window =
        MakeToolFrame(AddGroup(canvas, "Tuning window"), "Tuning", Oriented<Vec2>({1700, 760}, {900, 1340}));
    window.root.SetActive(false);
    tuning.chetsWindow = window.root;

    // The bottom inset keeps the preset clear of the laps and levels. In portrait these are
    // stacked, and the laps reach 150 + 100 = 250, under the 270 kept free; in landscape they
    // stand side by side and reach 120 at most, under 140.
    GridLayout& grid = AddGrid(window.body, "Preset", Stretch(0, 0, 0, Oriented(140, 270)), kRowSize,
                               Oriented(24, 16), Oriented(2, 1));
    AddPresetRows(tuning, grid.Object());
    AddLapsAndLevels(tuning, window.body);

    // The close button and the opener call the same method, but only the opener refreshes the laps
    // and the configs first.
    window.close->onClick.Subscribe(&tuning, &CheetsScript::OpenChetsWindow);
    opener.onClick.Subscribe(&tuning, [&tuning] {
        // An open track has one lap, whatever the window last held.
        tuning.amountOfLaps = Ref(Find<RaceController>())->laps;
        tuning.lapsText->text = std::to_string(tuning.amountOfLaps);
        tuning.InitConfigs();
        tuning.OpenChetsWindow();
    });
}

/// Small enough to drive with it open.
void AddHandlingPanel(SceneObject& canvas, Button& opener, float top) {
    SceneObject& panel =
        AddPanel(canvas, "Handling panel", TopLeft(30, top, 660, 220), palette::kPanelDark).Object();
    panel.SetActive(false);
    // Unlike the tuning script, this one lives on the panel that it serves, so it is inactive
    // while the panel is hidden.
    auto& handling = panel.Add<CarSetuper>();
    const auto add = [&](const std::string& name, float y,
                         void (CarSetuper::*set)(std::string_view)) -> Label& {
        // The player is looked up again after each entry, once the setter has taken the text.
        return AddNumberRow(panel, TopStrip(y, kRowSize.y, 30), name,
                            [&handling, set](const std::string& text) {
                                (handling.*set)(text);
                                handling.FindPlayer();
                            });
    };
    handling.rotateValue = add("Rotate", 24, &CarSetuper::SetRotate);
    handling.rotateVelosityValue = add("Rotate vel", 106, &CarSetuper::SetRotVel);

    opener.onClick.Subscribe(&handling, [&handling, &panel] {
        // Runs on each press, whether it shows or hides the panel.
        handling.FindPlayer();
        panel.SetActive(!panel.IsActive());
    });
}

}  // namespace

void AddRaceTools() {
    SceneObject& canvas = AddCanvas("Race tools", kOverPauseMenu);
    const float top = Oriented(250, 390);
    Button& tuning = AddToolButton(canvas, TopLeft(30, top, 200, 70), "Tuning", palette::kGrey).button;
    Button& handling = AddToolButton(canvas, TopLeft(244, top, 220, 70), "Handling", palette::kGrey).button;
    // The buttons are 70 high, so 84 leaves a gap of 14, the same as between the two buttons (30 +
    // 200 = 230, then 244). In landscape the panel starts at 250 + 84 = 334.
    AddHandlingPanel(canvas, handling, top + 84);
    AddTuningWindow(canvas, tuning);
    // The buttons, the window and the panel are all children of this canvas, so hiding it hides
    // them whatever state they were in.
    RaceController::OnRaceEnd.Subscribe(&canvas, [&canvas] { canvas.SetActive(false); });
}

}  // namespace skidline
