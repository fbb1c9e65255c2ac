/*
 * Finishes races at a chosen place and checks what the player is paid: money, cups, chests, gears,
 * car parts, blueprints and diamonds. Tests set up the live record where needed, end the race,
 * then compare the saved record with the game-over data held by the result controller. Claims such
 * as ClameX2Reward come after the finish, because they add to what that finish has paid. The last
 * test leaves the results aside and drives a menu panel whose widgets are wired up by hand.
 */
#include "core/achievements.h"
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "driver/practice_race.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "race/hud/main_menu_ui.h"
#include "race/result/gameover_controller.h"
#include "race/result/gear_car_track.h"

namespace skidline::test {
namespace {

// Looks the controller up on each call, so no test holds a reference across a scene change. It
// must already exist, since the result is dereferenced.
GameoverController& Rewards() {
    return *Find<GameoverController>();
}

// Collects the loot-box parts not yet owned. The shared pointers lead to the record's own objects,
// so changing a part through this list changes the record. DataController::instance must be set
// and each part id must be in its database, so create the game first.
std::vector<std::shared_ptr<CarPartData>> LootParts(const SavingsForSDKs& record) {
    std::vector<std::shared_ptr<CarPartData>> parts;
    for (const auto& part : record.carPartsData) {
        const CarPart& config = *DataController::instance->carPartsDatabase.Find(part->id);
        if (config.carOpneningType == CarPartOpeningType::LOOTBOX && !part->IsOwned()) parts.push_back(part);
    }
    return parts;
}

TEST(RaceRewards, FollowThePlace) {
    const struct {
        int place;
        // The starting count varies by row: second place goes from 2 chests to 3, while third
        // place starts at 3 and stays there.
        size_t chestsBefore;
        int money, cups;
        size_t chests;
    } cases[] = {
        {1, 0, 250, 30, 1}, {2, 2, 126, 20, 3}, {3, 3, 62, 10, 3}, {4, 0, 62, 0, 0}, {5, 0, 62, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.place);
        PracticeRace game;
        game.Record().rarityChests.resize(each.chestsBefore);
        game.Race().raceData.scoreForCrash = 35;
        game.FinishRace(each.place);

        const SavingsForSDKs saved = game.Saved();
        // The player holds 100 before the race, and the 35 for crashes comes on top of the pay for
        // the place: a win ends at 100 + 250 + 35 = 385.
        EXPECT_EQ(saved.money, 100 + each.money + 35);
        EXPECT_EQ(saved.cupsCount, each.cups);
        EXPECT_EQ(Rewards().gameoverData.trophiesCount, each.cups);
        EXPECT_EQ(saved.rarityChests.size(), each.chests);
        EXPECT_EQ(saved.gears, Rewards().gameoverData.gears);
        EXPECT_EQ(saved.FindCarPart(Rewards().gameoverData.openingCarPart->id)->openingProcent, 25);
        const auto wins = std::ranges::count(saved.achievementData, AchievementsTypes::firstPlace,
                                             &AchievementData::achieventType);
        EXPECT_EQ(wins > 0, each.place == 1) << "a first place counts towards its achievements";

        // The claim pays the whole sum of the race once more, crash money included: after a win,
        // 385 + 285 = 670.
        Rewards().ClameX2Reward();
        EXPECT_EQ(game.Saved().money, 100 + 2 * (each.money + 35));
    }
}

// With the money counter at 5, fourth place is offered double money and the counter drops to 0,
// while third place gets no offer and moves it on to 6. When both counters stand at 5, the
// blueprint offer wins and the money counter still goes on to 6.
TEST(RaceRewards, TheOfferFollowsTheCounters) {
    const struct {
        int money, blueprints, place, offer, moneyAfter, blueprintsAfter;
    } cases[] = {{5, 3, 4, GameOverData::kDoubleMoney, 0, 4},
                 {5, 3, 3, GameOverData::kNoOffer, 6, 4},
                 {5, 5, 4, GameOverData::kDoubleBlueprints, 6, 0}};
    for (const auto& each : cases) {
        PracticeRace game;
        game.Record().extraMoneyCountUp = each.money;
        game.Record().extraTemplatesCountUp = each.blueprints;
        game.FinishRace(each.place);
        EXPECT_EQ(Rewards().gameoverData.rewardForAdsType, each.offer);
        EXPECT_EQ(game.Saved().extraMoneyCountUp, each.moneyAfter);
        EXPECT_EQ(game.Saved().extraTemplatesCountUp, each.blueprintsAfter);
    }
}

TEST(RaceRewards, ACompletePartIsLostUnlessClaimed) {
    PracticeRace game;
    const auto parts = LootParts(game.Record());
    // One finish adds 25 to both parts: the first goes from 25 to 50, the second from 75 to 100,
    // which completes it.
    parts.at(0)->openingProcent = 25;
    parts.at(1)->openingProcent = 75;
    // Beyond the 5 that brought the blueprint offer in the test above, to show that a completed
    // part takes precedence.
    game.Record().extraTemplatesCountUp = 9;
    game.FinishRace(1);

    EXPECT_EQ(Rewards().gameoverData.rewardForAdsType, GameOverData::kClaimCarPart);
    EXPECT_EQ(parts[0]->openingProcent, 50);
    // The completed part is put back to 0 at the finish and becomes owned through the claim.
    EXPECT_EQ(parts[1]->openingProcent, 0);
    Rewards().ClameCarPart();
    EXPECT_TRUE(game.Saved().FindCarPart(parts[1]->id)->IsOwned());
}

TEST(RaceRewards, DoubledBlueprintsCanCompleteTheCar) {
    PracticeRace game;
    // Held from before the race, so the checks still follow this car once it has been opened.
    const std::shared_ptr<CarData> car = DataController::instance->GetNextCarForOpen();
    // Second place brings 10 blueprints and the claim another 10, so a price of 20 is missed by
    // the race alone and met by the claim.
    car->carSettingsData.carPriceTemplate = 20;
    game.Record().extraTemplatesCountUp = 4;
    game.FinishRace(2);
    EXPECT_EQ(car->amountOfTemplates, 10);
    EXPECT_FALSE(Rewards().gameoverData.isCarOpened);

    Rewards().ClameX2Templates();
    EXPECT_TRUE(Rewards().gameoverData.isCarOpened);
    EXPECT_EQ(game.Saved().currentCar, car->id);
    EXPECT_EQ(DataController::instance->cachedBlueprintsForMeta, 20);
}

TEST(RaceRewards, ABonusRacePaysDiamondsButNoPartAndCanBeReplayed) {
    Game game = Game::InRace(GameModes::kBonus, 0, {.edit = [](SavingsForSDKs& record) {
                                 record.inBonusLevel = true;
                                 // The level already has a first place on record, so the 250 below
                                 // shows that a repeated win is paid in full here.
                                 record.GetCurrentLevelData().playerPosition = 1;
                             }});
    const std::string track = game.SceneName();
    EXPECT_FALSE(game.Saved().inBonusLevel) << "entering the race spends it";
    game.FinishRace(1);
    EXPECT_EQ(game.Saved().diamonds, 32);
    EXPECT_EQ(Rewards().gameoverData.moneyForPosition, 250) << "paid as a first win";
    EXPECT_EQ(Rewards().gameoverData.openingCarPart->id, "");
    EXPECT_EQ(Rewards().gameoverData.rewardForAdsType, GameOverData::kNoOffer);

    Rewards().ReplayBonusLevel();
    game.WaitForScene();
    EXPECT_EQ(game.SceneName(), track);
    // The saved flag was spent on first entry, so the replay has to mark the new race as a bonus
    // race itself.
    EXPECT_TRUE(PracticeRace::Race().raceData.inBonusLevel);
}

// Same mode and level as above, but the record is not edited: the flag, not the mode, makes it a
// bonus race.
TEST(RaceRewards, ABonusTrackRacedWithoutItsFlagIsNoBonusRace) {
    Game game = Game::InRace(GameModes::kBonus, 0);
    const int diamonds = game.Record().diamonds;
    game.FinishRace(1);
    EXPECT_FALSE(Rewards().gameoverData.inBonusLevel);
    EXPECT_EQ(game.Saved().diamonds, diamonds);
}

TEST(RaceRewards, ATestFinishWithNoPlaceAndNothingLeftToWinDoesNoHarm) {
    PracticeRace game;
    SavingsForSDKs& record = game.Record();
    for (const auto& car : record.carsData) car->openingProcent = 100;
    for (const auto& part : record.carPartsData) part->openingProcent = 100;
    record.openedCars = 999;
    record.extraTemplatesCountUp = 4;
    record.GetCurrentLevelData().playerPosition = 5;

    // Ends the race without passing a place, so the 5 set in the record must still be there
    // afterwards.
    game.Race().TestGameover();
    Rewards().ClameX2Templates();
    Rewards().AutoOpenCar();

    EXPECT_TRUE(Rewards().gameoverData.isAllCarsOpened);
    EXPECT_EQ(record.cupsCount, 0);
    EXPECT_TRUE(record.rarityChests.empty());
    EXPECT_EQ(record.GetCurrentLevelData().playerPosition, 5);
}

// Gives each listed reference of the panel an object of its own; the lists of pointers let one
// loop fill the fields of one type. The panel must already be in the scene. The gear prefab's
// builder adds nothing, as the gears are merely counted.
MainMenuUI& WireOlderPanel() {
    auto& panel = *Find<MainMenuUI>();
    const auto part = [&]() -> SceneObject& { return SceneObject::Create("Part"); };
    for (ImpButtonUI* button : {&panel.engineButton, &panel.nitroButton, &panel.controllButton}) {
        *button = {part().Add<Label>(), part().Add<Label>(), part()};
    }
    for (Ref<Label>* label : {&panel.moneyText, &panel.carProgress}) *label = part().Add<Label>();
    for (Ref<Image>* image : {&panel.newCarImage, &panel.openingCarProgressSlider, &panel.openingCarImage,
                              &panel.openingCarImage2})
        *image = part().Add<Image>();
    for (Ref<View>* view : {&panel.mainWindow, &panel.newCarWindow}) *view = part().Add<View>();
    for (Ref<SceneObject>* object :
         {&panel.addGearsForAdsButton, &panel.coinSpawnPivot, &panel.coinFlyPosition})
        *object = part();
    panel.gearPrefab = {"Gear", [](SceneObject&) {}};
    return panel;
}

TEST(OlderRacePanel, OpensTheNextCarForGearsAndSurvivesTheEndsOfItsTables) {
    PracticeRace game;
    MainMenuUI& panel = WireOlderPanel();
    SavingsForSDKs& record = game.Record();
    // A table of one row: once the car priced at 100 is taken, no row is left, which is the end
    // this test runs into.
    DataController::instance->carPrices.root.carPrices = {{1, 100}};
    const std::shared_ptr<CarData> next = NextCarForGears(*DataController::instance);

    record.gears = 30;
    panel.UpdateUI();
    panel.OpenCarButton();
    EXPECT_EQ(panel.engineButton.levelText->text, "Уровень 0");
    EXPECT_EQ(panel.carProgress->text, "30/100");
    EXPECT_FLOAT_EQ(panel.openingCarProgressSlider->fillAmount, 0.3f);
    EXPECT_FALSE(panel.newCarWindow->IsShown());

    panel.GearsForAdsButtonTEST();
    record.gears = 120;
    game.Wait(0.5f);
    // The window was wired without children, so the 12 are the gears sent out by the button.
    EXPECT_EQ(panel.mainWindow->Object().ChildCount(), 12);
    game.Wait(2.5f);
    EXPECT_EQ(panel.carProgress->text, "Получить");
    panel.OpenCarButton();
    EXPECT_TRUE(panel.newCarWindow->IsShown());
    panel.TakeCar();
    EXPECT_TRUE(next->IsOwned());

    // A level of 100'000 lies past the upgrade table, so the button turns grey. The second TakeCar
    // has no car to give, and the count of opened cars ends at 1.
    next->engineLevel = 100'000;
    panel.UpdateUI();
    panel.TakeCar();
    EXPECT_TRUE(panel.engineButton.grayImage->IsActive());
    EXPECT_EQ(panel.carProgress->text, "New cars soon");
    EXPECT_EQ(record.openedCars, 1);
}

}  // namespace

}  // namespace skidline::test
