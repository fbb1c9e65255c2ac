/*
 * Opens the championship browser on prepared records and checks which championships, tournaments
 * and levels are open, what their cards say and how the player gets back to the car. A record is
 * edited either before the menu scene starts, through .edit, or while it runs, after which the
 * browser has to open the championship again to rebuild its cards. The cards are found with
 * FindAll and addressed by index, so the tests rely on their coming in the order of the record.
 */
#include "driver/game.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "meta/championship/championship_cards.h"
#include "meta/championship/new_meta_ui.h"

namespace skidline::test {
namespace {

// Leaves the second level open and the third locked, and gives the first card a place to print.
void WinTheFirstLevel(SavingsForSDKs& record) {
    auto& level = record.championshipData[0].tournamentsData[0].levelsInTournamentData[0];
    level.playerPosition = 1;
    level.levelPassed = true;
}

class BrowserJourney : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Upright, BrowserJourney, testing::Bool());

TEST_P(BrowserJourney, AnOpenLevelOrTheCrossLeadsBackToTheCar) {
    Game game = Game::InMeta({.portrait = GetParam(), .edit = WinTheFirstLevel});
    game.TapAndSettle("Championships");
    const auto levels = FindAll<LevelUIObject>();
    ASSERT_EQ(levels.size(), 3u);

    EXPECT_FALSE(levels[1]->lockObject->IsActive());
    EXPECT_TRUE(levels[2]->lockObject->IsActive());
    const LevelInTournamentConfig& second =
        game.Hub().championatDatabase.championatsList.at(0).tournamentsList.at(0).levelsInTournament.at(1);
    const auto blueprints = [&](int place) {
        return game.Hub().CalculateCurrencyForPosition(second, 0, place, DataController::kBlueprints);
    };
    // The range runs from the prize for third place to that for first, so the smaller amount is
    // expected on the left.
    EXPECT_EQ(levels[1]->availableTemplates->text, fmt::format("{} - {}", blueprints(3), blueprints(1)));
    game.Tap(levels[2]->Object().Child(0));
    EXPECT_TRUE(game.Shows("Levels")) << "the third level is locked";
    game.Tap(levels[1]->Object().Child(0));
    // Tapping the open card stores its index, counted from 0, as the current level.
    EXPECT_EQ(game.Saved().currentChampionshipData.currentLevel, 1);

    game.TapAndSettle("Championships");
    // Back leaves the levels and Escape the browser, after which Race can be tapped again.
    game.TapAndSettle("Levels/Back");
    game.Press(Key::Escape);
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap("Race"));
}

TEST(ChampionshipBrowser, WrapsAroundAndOpensATournamentOnceTheOneBeforeIsPassed) {
    Game game = Game::InMeta({.edit = [](SavingsForSDKs& record) {
        record.currentChampionshipData.currentTournament = -1;
        // Passing the last tournament of the first championship is what unlocks the first one of
        // the second championship, checked below.
        record.championshipData[0].tournamentsData.back().tournamentPassed = true;
    }});
    const auto locks = [] {
        std::vector<bool> locked;
        for (auto* card : FindAll<TournamentUIObject>())
            locked.push_back(card->tournamentLockImage->IsActive());
        return locked;
    };
    game.TapAndSettle("Championships");
    // Stepping back from the first championship wraps round to the last; the two steps forward
    // then go to index 0 and index 1, which is shown as "2".
    game.Tap("Tournaments/Previous");
    EXPECT_EQ(game.Saved().currentChampionshipData.currentChampionship,
              std::ssize(game.Record().championshipData) - 1);
    game.Tap("Tournaments/Next");
    game.Tap("Tournaments/Next");
    EXPECT_EQ(game.TextOf("Championship/Number"), "2");
    EXPECT_FALSE(locks().at(0));
    EXPECT_TRUE(locks().at(1));
    const auto cards = FindAll<TournamentUIObject>();
    EXPECT_EQ(cards.at(0)->tournamentName->text, "1");
    EXPECT_EQ(cards.at(1)->tournamentName->text, "2");
    // Calls the card's handler directly, so the refusal must come from the handler and not from an
    // untappable card.
    cards[1]->OpenTournament();
    EXPECT_FALSE(Ref(Find<NewMetaUI>())->levelsView->IsShown()) << "a locked tournament stays shut";

    // Cards appear one after another: the second is still hidden at first and shown a quarter of a
    // second later.
    const View& second = *FindAll<TournamentUIObject>().at(1)->view;
    EXPECT_FALSE(second.IsShown());
    game.Wait(0.25f);
    EXPECT_TRUE(second.IsShown());
}

TEST(ChampionshipBrowser, ATournamentWithoutLevelsHasNoCardYetStillLocksTheNextOne) {
    Game game = Game::InMeta();
    game.TapAndSettle("Championships");
    auto& tournaments = game.Record().championshipData.at(0).tournamentsData;
    // Guards the use of index 0 here and of index 1 at the end.
    ASSERT_GE(tournaments.size(), 2u);
    tournaments[0].tournamentPassed = false;
    tournaments[0].levelsInTournamentData.clear();
    // The cards were built before the record changed, so the championship is opened again to
    // rebuild them.
    Ref(Find<NewMetaUI>())->OpenChampionship(0);

    std::map<int, bool> locked;
    for (const auto* card : FindAll<TournamentUIObject>())
        locked[std::stoi(card->tournamentName->text) - 1] = card->tournamentLockImage->IsActive();
    EXPECT_EQ(locked.size(), tournaments.size() - 1);
    EXPECT_FALSE(locked.contains(0));
    EXPECT_TRUE(locked.at(1));
}

TEST(ChampionshipBrowser, ANewTournamentStopsTheRevealOfTheOneBefore) {
    Game game = Game::InMeta();
    game.TapAndSettle("Championships");
    NewMetaUI& browser = *Ref(Find<NewMetaUI>());
    browser.OpenTournament(0, 0);
    game.Wait(0.1f);
    browser.OpenTournament(0, 1);
    game.Wait(0.05f);
    const auto cards = FindAll<LevelUIObject>();
    // An empty list would pass the none_of check below, and front() needs a card.
    ASSERT_FALSE(cards.empty());
    // 0.05 s after the switch is short of the 0.08 s step, so no card may show yet; at 0.10 s the
    // first one must. A reveal left running from the other tournament could show one early.
    EXPECT_TRUE(std::ranges::none_of(cards, [](const LevelUIObject* card) { return card->view->IsShown(); }));
    game.Wait(0.05f);
    EXPECT_TRUE(cards.front()->view->IsShown()) << "one every 0.08 s";
}

TEST(ChampionshipBrowser, TheBonusNoticeOffersWhatThirdAndFirstPlaceWouldWin) {
    Game game = Game::InMeta({.edit = [](SavingsForSDKs& record) { record.inBonusLevel = true; }});
    Ref(Find<NewMetaUI>())->Initialise();
    game.Wait(0.5f);
    const LevelInTournamentConfig& level = game.Hub().GetCurrentLevelConfig();
    const auto money = [&](int place) {
        return game.Hub().CalculateCurrencyForPosition(level, 0, place, DataController::kMoney);
    };
    EXPECT_EQ(game.TextOf("Bonus notice/Level name"), level.sceneNarrativeName);
    EXPECT_EQ(game.TextOf("Bonus notice/Prize money"), fmt::format("{} - {}", money(3), money(1)));
}

TEST(ChampionshipBrowser, LevelCardsSpeakEveryLanguage) {
    // The money strings below end in the Cyrillic к in every language, not in the Latin k of the
    // garage's prices.
    const std::array<std::array<const char*, 4>, 5> cases{{
        {"ru", "Зеленые поля", "1 место", "открыто"},
        {"en", "Level 1", "1 place", "opened"},
        {"tr", "Seviye 1", "1 yer", "açıldı"},
        {"pt", "Nível 1", "1 lugar", "aberto"},
        {"es", "Nível 1", "1 lugar", "abierto"},
    }};
    for (const auto& [language, name, place, opened] : cases) {
        Game game = Game::InMeta({.language = language, .edit = [](SavingsForSDKs& record) {
                                      WinTheFirstLevel(record);
                                      // Once the level's car is owned, its card shows the word for
                                      // opened instead of a range of blueprints.
                                      record.FindCar("Mule")->openingProcent = kOwnedProcent;
                                  }});
        game.WaitAndTap("Championships");
        const auto levels = FindAll<LevelUIObject>();
        EXPECT_EQ(levels.at(0)->levelNameText->text, name);
        EXPECT_EQ(levels[0]->levelPlayerPositionText->text, place);
        EXPECT_EQ(levels[0]->availableMoney->text, "0к");
        EXPECT_EQ(levels.at(1)->availableMoney->text, "0к - 0к");
        // A level without a result hides its place by a transparent colour, so the text object
        // itself stays.
        EXPECT_EQ(levels[1]->levelPlayerPositionText->color.a, 0);
        EXPECT_EQ(levels[0]->availableTemplates->text, opened) << "the level's car is owned";
    }
}

}  // namespace
}  // namespace skidline::test
