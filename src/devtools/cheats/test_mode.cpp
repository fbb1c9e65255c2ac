/*
 * Wires a panel of cheat buttons to handlers that change the player record through the data hub,
 * and adds a jump button for each level. A handler changes the record first and then makes it
 * visible in one of two ways: by telling listeners to redraw, or by saving and loading the start
 * scene again. Chests are the exception, as their cards are removed and the chest view is
 * initialized anew.
 */
#include "devtools/cheats/test_mode.h"

#include <fmt/format.h>

#include "core/data_controller.h"
#include "devtools/cheats/test_load_level_button.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "meta/level_window/level_window.h"
#include "meta/new_meta_controller.h"
#include "platform/preferences.h"
#include "rewards/chests/chest_ui.h"
#include "rewards/chests/chest_view.h"
#include "rewards/daily/daily_rewards1.h"
#include "support/saturating.h"

namespace skidline {
namespace {

constexpr int kStartSceneIndex = 0;
constexpr int kRaceCountAfterReset = 3;

DataController& Hub() {
    return *DataController::instance;
}

SavingsForSDKs& Record() {
    return Hub().savingsData;
}

void SaveAndRedraw() {
    Hub().Save();
    Hub().DataChangedInvoke();
}

// Listeners run before the save here, so whatever they change in the record meanwhile is saved
// with it.
void RedrawAndSave() {
    Hub().DataChangedInvoke();
    Hub().Save();
}

// The save comes before the scene change, so the start scene loads a record that already has the
// change.
void SaveAndStartOver() {
    Hub().Save();
    Scenes::Current().Load(kStartSceneIndex);
}

}  // namespace

void TestMode::OnCreate() {
    if (!Hub().TestMode) Destroy(Object());
}

void TestMode::OnStart() {
    BindButtons();
    ListLevels();
}

void TestMode::BindButtons() {
    // A new button needs a row here. The loop uses each one unchecked, so all of them must be set
    // in the scene.
    const std::pair<Ref<Button>, void (TestMode::*)()> bindings[] = {
        {changeFontsButton, &TestMode::ChangeFonts},
        {addMoneyButton, &TestMode::AddMoney},
        {addDiamondsButton, &TestMode::AddDiamonds},
        {addChest, &TestMode::AddChestTo3Amount},
        {addCups, &TestMode::AddCups},
        {addModeBigfootTickets, &TestMode::AddBigfootTickets},
        {addModeNitroTickets, &TestMode::AddModeNitroTickets},
        {addModeChallengesTickets, &TestMode::AddModeChallengesTickets},
        {openCurrentCar, &TestMode::OpenCurrentCar},
        {openAllCustomization, &TestMode::OpenAllCustomization},
        {resetProgress, &TestMode::ResetProgress},
    };
    for (const auto& [button, handler] : bindings) button->onClick.Subscribe(this, handler);
}

void TestMode::ListLevels() {
    for (const GameModeDatabes& mode : Hub().gameModes) {
        // The index restarts at 0 for each mode, as the jump button expects a position within its
        // mode.
        for (int index = 0; index < std::ssize(mode.levels); ++index) {
            SceneObject& object = Instantiate(loadLevelButton, loadLevelButtonsParent);
            object.name = fmt::format("{} {}", mode.gameModeName, index);
            auto& jump = object.Require<TestLoadLevelButton>();
            jump.sceneName->text = mode.levels[index].sceneName;
            jump.modeName->text = mode.gameModeName;
            jump.levelIndex = index;
        }
    }
}

void TestMode::ChangeFonts() {
    for (Label* label : FindAll<Label>()) label->font = fontAsset;
}

void TestMode::AddMoney() {
    Hub().AddMoney(addMoneyCount);
}

void TestMode::AddDiamonds() {
    Hub().AddDiamonds(addDiamondsCount);
}

void TestMode::AddChestTo3Amount() {
    std::vector<ChestRarity>& held = Record().rarityChests;
    // Only ever grows the list: a plain resize would cut one that is already longer. With room for
    // 4 and 1 held, three simple chests are added behind it, which keeps the oldest first.
    if (std::ssize(held) < ChestView::MaxChests) held.resize(ChestView::MaxChests, ChestRarity::Simple);
    for (ChestUI* card : FindAll<ChestUI>()) {
        card->Object().SetActive(false);  // Or the row would be laid out around it once more.
        Destroy(card->Object());
    }
    Ref(Find<ChestView>())->Init();
    Hub().Save();
}

void TestMode::AddCups() {
    AddSaturating(Record().cupsCount, addCupsCount);
    SaveAndStartOver();
}

// `counter` refers to a field of the record, so the sum is in place before the save. With the
// default of 3, a locked mode goes from -1 to 2 and an empty one from 0 to 3.
void TestMode::AddTickets(int& counter) const {
    AddSaturating(counter, addTicketsCount);
    SaveAndRedraw();
}

void TestMode::AddBigfootTickets() {
    AddTickets(Record().bigFootsModTickets);
}

void TestMode::AddModeNitroTickets() {
    AddTickets(Record().nitroModTickets);
}

void TestMode::AddModeChallengesTickets() {
    AddTickets(Record().modWithBladesOnTheWayTickets);
}

void TestMode::AddModePoliceTickets() {
    AddTickets(Record().modTicketsWithThePolice);
}

void TestMode::AddModeTickets4() {
    SaveAndRedraw();
}

void TestMode::OpenCurrentCar() {
    const std::string id = Ref(Find<LevelWindow>())->CurrentCarIdInShop();
    const std::shared_ptr<CarData> car = Record().FindCar(id);
    // An id without an entry in the record changes nothing and saves nothing.
    if (!car) return;
    // The entry is shared with the record, so this write is what the save stores.
    car->openingProcent = kOwnedProcent;
    Ref(Find<NewMetaController>())->ChooseCar(id);
    RedrawAndSave();
}

void TestMode::OpenAllCustomization() {
    // The record promises that its entries are never null, hence no check.
    for (const auto& part : Record().carPartsData) part->openingProcent = kOwnedProcent;
    RedrawAndSave();
}

void TestMode::ResetProgress() {
    Ref(Find<ChestView>())->ClearPrefstoreKey();
    auto& preferences = Provided<Preferences>();
    // This key is kept in the preferences, outside the record, so resetting the record alone would
    // leave it behind.
    preferences.DeleteKey(Ref(Find<DailyRewards1>())->saveKey);
    preferences.Flush();

    Hub().ResetGameProgress();
    // Set after the reset so that it lasts. A count of 3 means two finished races, so `GameLoader`
    // doesn't report the step that it keeps for a count of 1.
    Record().raceCount = kRaceCountAfterReset;
    SaveAndStartOver();
}

}  // namespace skidline
