/*
 * Drives the window that shows cars, upgrades and ad offers through a running game, then checks
 * what its widgets show and what gets stored. A test starts a Game in the meta scene, often with
 * an edited record, and changes state through the window, the hub or the record itself. Direct
 * writes to the record are followed by UpdateUI before the widgets are read. Expectations on live
 * data go through game.Record(), those on stored data through game.Saved(). Window() searches the
 * loaded scene, so a Game has to be running before it is called.
 */
#include "meta/level_window/level_window.h"

#include "core/language_selector.h"
#include "driver/game.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "services/ads/ads_controller.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;

LevelWindow& Window() {
    return *Ref(Find<LevelWindow>());
}

/// A letter for each pip that is on: `o` empty, `x` bought, `M` at the maximum.
std::string EnginePips() {
    // Inactive pips add no letter, so the length of the string is the number of levels on show.
    // Green is tested first, then blue, and any other colour reads as `M`.
    std::string pips;
    for (const Image* pip : Window().engineButton.imprProgress) {
        if (pip->Object().IsActive())
            pips += pip->color == Window().greenColor ? 'x' : pip->color == Window().blueColor ? 'o' : 'M';
    }
    return pips;
}

// The cars form a ring that starts at the current car, Comet. The first press reaches Apex, the
// other owned car, and chooses it. The next six show cars that are not owned, so Apex stays chosen
// until the eighth press comes back round to Comet.
TEST(LevelWindow, BrowsesOwnedCarsFirstByRatingAndChoosesOnlyThose) {
    Game game =
        Game::InMeta({.edit = [](auto& record) { record.FindCar("Apex")->openingProcent = kOwnedProcent; }});
    EXPECT_EQ(game.Saved().currentChampionshipData.currentLevel, 5);

    std::vector<std::string> order;
    for (int i = 0; i < 8; ++i) {
        Window().NextCar();
        order.push_back(Window().CurrentCarIdInShop());
        EXPECT_EQ(game.Record().currentCar, i < 7 ? "Apex" : "Comet");
    }
    EXPECT_THAT(order, ElementsAre("Apex", "Mule", "Brawler", "Dune", "Scoot", "Duke", "Gale", "Comet"));
    // One step back from Comet, the head of the ring, must wrap to Gale at its tail.
    Window().PreviousCar();
    EXPECT_EQ(Window().CurrentCarIdInShop(), "Gale");
    EXPECT_EQ(game.TextOf("Money"), std::to_string(game.Record().money));
}

// Gale, half open, moves up from last place to stand right behind the owned cars. Dune at 150
// drops behind even the cars left at their starting value, so a larger number does not simply sort
// earlier.
TEST(LevelWindow, BrowsesCarsByHowFarTheyAreOpen) {
    Game game = Game::InMeta({.edit = [](auto& record) {
        record.FindCar("Apex")->openingProcent = kOwnedProcent;
        record.FindCar("Gale")->openingProcent = 50;
        record.FindCar("Dune")->openingProcent = 150;  // Not a car that this window calls owned.
    }});
    std::vector<std::string> order;
    for (int i = 0; i < 8; ++i) {
        Window().NextCar();
        order.push_back(Window().CurrentCarIdInShop());
        // Apex was the last owned car passed, so it must still be the chosen one while Dune is on
        // show. Treating 150 as owned would make Dune the current car here.
        if (order.back() == "Dune") {
            EXPECT_EQ(game.Record().currentCar, "Apex");
        }
    }
    EXPECT_THAT(order, ElementsAre("Apex", "Gale", "Mule", "Brawler", "Scoot", "Duke", "Dune", "Comet"));
}

TEST(LevelWindow, PipsShowTheLevelsThatTheCarLevelAdds) {
    Game game = Game::InMeta();
    CarData& car = *game.Record().FindCar("Comet");
    struct Case {
        int carLevel, engineLevel;
        std::string pips;
    };
    // Car levels 1 to 5 add 2, 4, 6, 8 and 8 engine levels, which gives running totals of 2, 6,
    // 12, 20 and 28. The pips cover just the share of the present car level: at car level 3 and
    // engine level 9, the first 6 belong to earlier car levels, so 3 of 6 pips are bought.
    // Reaching the total, as 2 does at car level 1, turns the whole row to `M`.
    for (const Case& each : {Case{1, 1, "xo"},
                             {1, 2, "MM"},
                             {2, 2, "oooo"},
                             {3, 9, "xxxooo"},
                             {4, 13, "xooooooo"},
                             {5, 28, "MMMMMMMM"}}) {
        car.carLevel = each.carLevel;
        car.engineLevel = each.engineLevel;
        Window().UpdateUI();
        EXPECT_EQ(EnginePips(), each.pips);
        // The maximum repaints all the pips of the row, so its first letter is enough to tell
        // whether the button for the maximum should be up.
        EXPECT_EQ(Window().engineButton.maxLevelButton->IsActive(), each.pips[0] == 'M');
    }
}

TEST(LevelWindow, AnUpgradeIsGreyAndSilentJustBelowThePriceCharged) {
    Game game = Game::InMeta();
    const LevelWindow::ImpCarButtonUI& engine = Window().engineButton;
    // Subtracting the present balance makes the new one exactly price - 1, whatever the game
    // started with.
    game.Hub().AddMoney(engine.imprLevelList[0].price - 1 - game.Record().money);
    EXPECT_TRUE(engine.grayImage->IsActive());
    EXPECT_EQ(engine.uiButtonObject->clickSound, "");
    // The click is sent although the button is grey. Two empty pips afterwards show that no level
    // was granted.
    Window().BuyImproovementButton(DataController::kEngine);
    EXPECT_EQ(EnginePips(), "oo");

    // The balance now equals the price, which must be enough. No UpdateUI is called, so this also
    // relies on AddMoney to redraw the button.
    game.Hub().AddMoney(1);
    EXPECT_FALSE(engine.grayImage->IsActive());
    EXPECT_EQ(engine.uiButtonObject->clickSound, "buy_cashregister_01");
}

TEST(LevelWindow, ShowsStatsAndTheDifficultyInThePlayersLanguage) {
    Game game = Game::InMeta({.edit = [](auto& record) {
        record.FindCar("Comet")->carLevel = 5;
        record.FindCar("Comet")->engineLevel = 27;
        record.FindCar("Comet")->nitroLevel = 28;
    }});
    const int rating = game.Record().FindCar("Comet")->Rating();
    // The cast drops the fraction: a rating of 101 gives 80 for a factor of 0.8, not 81. The two
    // stats above this pair in the window use integer arithmetic instead, where 101 gives 151 for
    // speed and 50 for weight.
    const auto share = [rating](float factor) { return std::to_string(static_cast<int>(rating * factor)); };
    EXPECT_EQ(game.TextOf("Speed stat"), std::to_string(rating * 3 / 2));
    EXPECT_EQ(game.TextOf("Weight stat"), std::to_string(rating / 2));
    EXPECT_EQ(game.TextOf("Handling stat"), share(0.8f));
    EXPECT_EQ(game.TextOf("Acceleration stat"), share(1.2f));
    ASSERT_EQ(game.Hub().GetDifficulty(rating), Difficulty::EASY);
    // Outside a bonus race the word comes from the car's rating, which the assertion above pins to
    // EASY. Index 7 lies beyond the five languages listed below and must fall back to English.
    for (const auto& [index, word] : {std::pair(0, "Легко"), {2, "Kolayca"}, {4, "Fácil"}, {7, "Easy"}}) {
        Find<LanguageSelector>()->languageIndex = index;
        Window().UpdateUI();
        EXPECT_EQ(game.TextOf("Difficulty"), word);
    }

    // A bonus race has a configured difficulty. Its words by language index 0 to 4, and its colour.
    game.Record().inBonusLevel = true;
    // A reference into the hub's own database, so that assigning to it in the loop changes what
    // the window reads at the next redraw.
    Difficulty& difficulty = game.Hub().bonusLevelsDatabase.at(0).bonusLevelDifficulty;
    const std::tuple<Difficulty, std::array<const char*, 5>, Color> looks[] = {
        {Difficulty::EASY, {"Легко", "Easy", "Kolayca", "Fácil", "Fácil"}, Window().greenDifficulty},
        {Difficulty::NORMAL, {"Нормально", "Normal", "İyi", "Normal", "Normal"}, Window().yellowDifficulty},
        {Difficulty::HARD, {"Сложно", "Hard", "Zor", "Duro", "Duro"}, Window().orangeDifficulty},
        {Difficulty::VERY_HARD,
         {"Очень сложно", "Very hard", "Çok zor", "Muito difícil", "Muy difícil"},
         Window().redDifficulty},
    };
    for (const auto& [level, words, color] : looks) {
        difficulty = level;
        // Four difficulties in five languages make 20 redraws. The colour is checked in all of
        // them because it must follow the difficulty and not the language.
        for (int index = 0; index < std::ssize(words); ++index) {
            Find<LanguageSelector>()->languageIndex = index;
            Window().UpdateUI();
            EXPECT_EQ(Window().levelDifficultyText->text, words[index]) << index;
            EXPECT_EQ(Window().levelDifficultyBG->color, color) << words[index];
        }
    }
}

TEST(LevelWindow, TheOffersShareACoolDownThatOutlastsReopening) {
    Game game = Game::InMeta();
    game.WaitAndTap("Upgrades");
    game.Wait(0.3f);
    // Read before the tap, while the balance is still the old one. The reward must match the
    // amount printed on the offer.
    const int expected = game.Record().money + std::stoi(game.TextOf("Money for ad/Value"));
    game.Tap("Money for ad");
    game.WatchAd();
    EXPECT_EQ(game.Saved().money, expected);

    // The timer counts up to 90 seconds and the countdown shows what is left, rounded up: 90 -
    // 12.7 is 77.3, shown as 78. The short wait lets a frame pass so that the offers pick up the
    // new value.
    AdsController::Instance->rewardTimer = 12.7f;
    game.Wait(0.01f);
    EXPECT_EQ(game.TextOf("Money for ad/Countdown"), "78");
    EXPECT_FALSE(game.CanTap("Money for ad"));
    EXPECT_TRUE(Window().templatesForAdsButtons[0]->loadingIcon->IsActive());

    // Opening the window again must not reset the timer. The offer for parts is blocked too,
    // although the ad watched was the one for money.
    Window().OpenWindowButton();
    game.Wait(0.3f);
    EXPECT_FALSE(game.CanTap("Money for parts"));
    // Setting the timer to the full 90 seconds ends the cool-down without waiting for it, and the
    // offers become available together.
    AdsController::Instance->rewardTimer = 90;
    game.Wait(0.1f);
    EXPECT_TRUE(game.CanTap("Money for parts"));
    EXPECT_FALSE(game.Shows("Countdown"));
}

TEST(LevelWindow, ATicketAdAddsAnAttemptAndStartsNoCoolDown) {
    using Record = SavingsForSDKs;
    Game game = Game::InMeta();
    // Pairs a window method with the two record fields it concerns. Pointers to members let one
    // loop run all five modes, and a method wired to the wrong mode's counter fails at its own
    // row.
    const std::tuple<void (LevelWindow::*)(), int Record::*, int Record::*> ads[] = {
        {&LevelWindow::ShowRewardedAdsForTicketsModWithPolice, &Record::modTicketsWithThePolice,
         &Record::modTicketsWithThePoliceAds},
        {&LevelWindow::ShowRewardedAdsForTicketsModWithBlades, &Record::modWithBladesOnTheWayTickets,
         &Record::modWithBladesOnTheWayTicketsAds},
        {&LevelWindow::ShowRewardedAdsForTicketsNitroMod, &Record::nitroModTickets,
         &Record::nitroModTicketsAds},
        {&LevelWindow::ShowRewardedAdsForTicketsDescentMod, &Record::descentModTickets,
         &Record::descentModTicketsAds},
        {&LevelWindow::ShowRewardedAdsForTicketsModBigfoots, &Record::bigFootsModTickets,
         &Record::bigFootsModTicketsAds},
    };
    for (const auto& [request, tickets, adTickets] : ads) {
        // Starting from 2 tells an added attempt, which gives 3, from a counter that is merely set
        // to 1.
        game.Record().*tickets = 2;
        game.Wait(3);
        (Window().*request)();
        game.WatchAd();
        EXPECT_EQ(game.Saved().*tickets, 3);
        EXPECT_EQ(game.Saved().*adTickets, 0);
    }
    // No wait follows the last ad, so a timer restarted by it would read below 90 here.
    EXPECT_GE(AdsController::Instance->rewardTimer, 90);
}

TEST(LevelWindow, ShowsTheWaysToBuyTheCarOnShow) {
    Game game = Game::InMeta();
    ResourcesForAdsButton& moneyOffer = *Window().moneyForAdsButtons[0];
    // Flags the offer as hidden and switches it off by hand, so that a later change in its state
    // can come only from the redraw for the car on show.
    moneyOffer.hidedObject = true;
    moneyOffer.Object().SetActive(false);
    const BluePrintsProgress& bar = *Window().carBlueprintsProgressList[0];
    // Puts a car on show without browsing to it, redraws, and gives the blocks half a second to
    // settle. The id must name a car in the record.
    const auto show = [&](const std::string& id) {
        Window().SetCurrentCarInShop(game.Record().FindCar(id));
        Window().UpdateUI();
        game.Wait(0.5f);
    };
    show("Comet");
    EXPECT_FALSE(moneyOffer.Object().IsActive()) << "an owned car leaves a flagged offer as it is";

    const auto price = [&](const std::string& id) {
        return std::to_string(game.Record().FindCar(id)->carSettingsData.carPrice);
    };
    show("Brawler");
    EXPECT_TRUE(moneyOffer.Object().IsActive()) << "a car for money shows every money offer";
    EXPECT_TRUE(Window().buyCarForMoneyList[0]->Object().IsActive());
    EXPECT_EQ(Window().buyCarForMoneyList[0]->carPriceForText->text, price("Brawler"));
    EXPECT_FALSE(Window().buyCarForDiamondsList[0]->Object().IsActive());
    // Scoot is priced in diamonds, so the money offer that Brawler brought up must go away again.
    show("Scoot");
    EXPECT_FALSE(moneyOffer.Object().IsActive());
    EXPECT_TRUE(Window().buyCarForDiamondsList[0]->Object().IsActive());
    EXPECT_EQ(Window().buyCarForDiamondsList[0]->carPriceForText->text, price("Scoot"));

    // A car bought with blueprints: 3 of 10 fills the bar to 0.3 and keeps the buy button away. At
    // 10 of 10 the bar and the ad for parts give way to that button.
    CarData& mule = *game.Record().FindCar("Mule");
    mule.carSettingsData.carPriceTemplate = 10;
    mule.amountOfTemplates = 3;
    show("Mule");
    EXPECT_EQ(bar.carPriceText->text, "3 / 10");
    EXPECT_FLOAT_EQ(bar.carBlueprintsProgressSlider->fillAmount, 0.3f);
    EXPECT_TRUE(Window().templatesForAdsButtons[0]->Object().IsActive());
    EXPECT_FALSE(Window().buyCarButtons[0]->IsShown());
    mule.amountOfTemplates = 10;
    show("Mule");
    EXPECT_FALSE(bar.Object().Require<View>().IsShown());
    EXPECT_FALSE(Window().templatesForAdsButtons[0]->Object().IsActive());
    EXPECT_TRUE(Window().buyCarButtons[0]->IsShown());
    EXPECT_EQ(game.Record().currentCar, "Comet") << "only owned cars are chosen by browsing";
}

TEST(LevelWindow, TheHighestCarLevelKeepsItsNewLevelBlockAndRaisesNothing) {
    Game game = Game::InMeta();
    CarData& car = *game.Record().FindCar("Comet");
    const int highest = game.Hub().playerImprDatabase.maxCarRang;
    car.carLevel = highest;
    // The maximum is asked for after carLevel has been set, so it is taken from the car in its
    // final state. With all three upgrades there, the window swaps the upgrade buttons for the new
    // level block.
    car.engineLevel = car.nitroLevel = car.handlingLevel = car.GetMaxImprLevel();
    Window().UpdateUI();
    game.Wait(0.5f);
    EXPECT_TRUE(Window().buyNewLevelBlock->IsShown());
    EXPECT_FALSE(Window().imprButtonsBlock->IsShown());

    // At the highest level the press still plays the particles, but the stored level must not pass
    // the limit and the block must stay.
    Window().IncreaseCarLevelButton();
    EXPECT_EQ(game.Saved().FindCar("Comet")->carLevel, highest);
    EXPECT_TRUE(Window().newLevelParticles->IsPlaying());
    EXPECT_TRUE(Window().buyNewLevelBlock->IsShown());
}

}  // namespace
}  // namespace skidline::test
