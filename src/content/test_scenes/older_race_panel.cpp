/*
 * Loads the Meadow track with the race systems and lays the older upgrade window over it. The
 * builders create the widgets and store references to them in MainMenuUI, whose methods the
 * buttons call in turn. When LoadScene::OnSceneInitialized fires, the widgets are refreshed and
 * the window is shown.
 */
#include "content/devtools/tool_widgets.h"
#include "content/race/race_scene.h"
#include "content/test_scenes/test_scenes.h"
#include "content/tracks/layout/track_file.h"
#include "content/tracks/track_scene.h"
#include "core/data_controller.h"
#include "race/boot/load_scene.h"
#include "race/hud/main_menu_ui.h"

namespace skidline {
namespace {

using namespace kit;

constexpr int kOverRaceTools = 9;
constexpr int kGearsForAPress = 60;

// Builds one upgrade card and returns the parts that MainMenuUI updates; the level text is empty
// until then. The handler keeps its own copy of type, because it runs long after this call has
// returned, but it holds menu by reference, so menu must outlive the card.
ImpButtonUI AddImprovement(MainMenuUI& menu, Node row, const std::string& art, int type) {
    const ButtonParts card = MakeButton(AddGroup(row, "Improve " + art, Sized(270, 290)), palette::kCard);
    card.button.onClick.Subscribe(&menu, [&menu, type] { menu.BuyImproovementButton(type); });
    AddIcon(card, Top(0, 16, 120, 120), art);
    // Braced initialisers run in the order written, so the grey sheet is created after the level
    // and the price, and is stretched over the whole card.
    return {.levelText = AddText(card, "Level", TopStrip(138, 50, 16), ""),
            .priceText = AddCounter(card, "Price", Bottom(8, 30, 200, 60), "coin").value,
            .grayImage =
                AddShape(card, "Grey", Stretch(), Shape::Rounded, palette::kInk.WithAlpha(0.45f)).Object()};
}

void AddNextCar(MainMenuUI& menu, SceneObject& body) {
    const ButtonParts card =
        MakeButton(AddGroup(body, "Next car", TopStrip(400, 170, 10)), palette::kPanelDark);
    card.button.onClick.Subscribe(&menu, &MainMenuUI::OpenCarButton);
    menu.openingCarImage = AddIcon(card, Left(14, 6, 170, 140), "", palette::kInk);
    menu.openingCarImage2 = AddIcon(card, Right(14, 6, 170, 140), "");
    const ProgressBar bar = AddProgressBar(card, "Progress", Center(0, 6, 460, 64));
    menu.openingCarProgressSlider = bar.fill;
    menu.carProgress = bar.text;
    // The progress bar doubles as the place the flying gears head for; they start from the pivot
    // set below, at the button that grants them.
    menu.coinFlyPosition = bar.Object();

    const ButtonParts gears = AddToolButton(body, Bottom(0, 0, 420, 110), "Add gears", palette::kPurple);
    menu.addGearsForAdsButton = gears.Object();
    menu.coinSpawnPivot = AddGroup(body, "Gear source", Bottom(0, 50, 10, 10));
    // Stores a name and a builder function. No gear is put on the screen here.
    menu.gearPrefab = {"Flying gear", [](SceneObject& root) {
                           SetPlace(root, Sized(70, 70));
                           AddIcon(root, Stretch(), "gear");
                       }};
    gears.button.onClick.Subscribe(&menu, [&menu] {
        menu.GearsForAdsButtonTEST();  // First: its count starts from what the player has now.
        DataController::instance->AddGears(kGearsForAPress);
    });
}

// The window has no close button, so Take, which runs TakeCar, is the one way on that it offers.
void AddNewCarWindow(MainMenuUI& menu, SceneObject& root) {
    const Window window = AddWindow(root, "New car", {.size = {760, 640}, .closable = false});
    window.title.text = "New car";
    menu.newCarWindow = window.view;
    menu.newCarImage = AddIcon(window.body, Stretch(0, 0, 0, 130), "");
    AddButton(window.body, "Take", Bottom(0, 0, 360, 120), "Collect")
        .button.onClick.Subscribe(&menu, &MainMenuUI::TakeCar);
}

/// The older upgrade panel, wired to the overlay of a race. It opens when the race is ready.
Template OlderPanelTemplate(MainMenuUI& menu) {
    return {"Older panel", [&menu](SceneObject& root) {
                MakeCanvas(root, kOverRaceTools);
                const Window window = AddWindow(root, "Upgrades", {.title = "Upgrades", .size = {960, 840}});
                // Closing hides the window instead of removing it, so the references that menu
                // holds to it and its contents stay good.
                window.HideOnClose();
                menu.mainWindow = window.view;
                menu.moneyText = AddCounter(window.body, "Money", Top(0, 0, 260, 68), "coin").value;

                const RowLayout& row = AddRow(window.body, "Improvements", TopStrip(90, 290));
                menu.engineButton = AddImprovement(menu, row, "engine", DataController::kEngine);
                menu.nitroButton = AddImprovement(menu, row, "nitro", DataController::kNitro);
                menu.controllButton = AddImprovement(menu, row, "handling", DataController::kHandling);
                AddNextCar(menu, window.body);
                AddNewCarWindow(menu, root);

                // Subscribed last, when the widgets that UpdateUI writes to are in place. The
                // update comes before Show, so that the window opens with current figures.
                LoadScene::OnSceneInitialized.Subscribe(&menu, [&menu] {
                    menu.UpdateUI();
                    menu.mainWindow->Show();
                });
            }};
}

}  // namespace

void BuildOlderRacePanel() {
    BuildTrack(TrackFile::Load("Meadow"));
    // AddRaceSystems runs first, as the argument: the panel's builder writes into the MainMenuUI
    // that it returns.
    Instantiate(OlderPanelTemplate(AddRaceSystems()));
}

}  // namespace skidline
