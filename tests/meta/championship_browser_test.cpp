#include "driver/game.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "meta/championship/championship_cards.h"

namespace skidline::test {
namespace {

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

    game.Tap(levels[2]->Object().Child(0));
    EXPECT_TRUE(game.Shows("Levels")) << "the third level is locked";
    game.Tap(levels[1]->Object().Child(0));
    EXPECT_EQ(game.Saved().currentChampionshipData.currentLevel, 1);

    game.TapAndSettle("Championships");
    game.TapAndSettle("Levels/Back");
    game.Press(Key::Escape);
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap("Race"));
}

TEST(ChampionshipBrowser, WrapsAroundAndOpensATournamentOnceTheOneBeforeIsPassed) {
    Game game = Game::InMeta({.edit = [](SavingsForSDKs& record) {
        record.currentChampionshipData.currentTournament = -1;
        record.championshipData[0].tournamentsData.back().tournamentPassed = true;
    }});
    const auto locks = [] {
        std::vector<bool> locked;
        for (auto* card : FindAll<TournamentUIObject>())
            locked.push_back(card->tournamentLockImage->IsActive());
        return locked;
    };
    game.TapAndSettle("Championships");
    game.Tap("Tournaments/Previous");
    EXPECT_EQ(game.Saved().currentChampionshipData.currentChampionship,
              std::ssize(game.Record().championshipData) - 1);
    game.Tap("Tournaments/Next");
    game.Tap("Tournaments/Next");
    EXPECT_EQ(game.TextOf("Championship/Number"), "2");
    EXPECT_FALSE(locks().at(0));
    EXPECT_TRUE(locks().at(1));

    const View& second = *FindAll<TournamentUIObject>().at(1)->view;
    EXPECT_FALSE(second.IsShown());
    game.Wait(0.25f);
    EXPECT_TRUE(second.IsShown());
}

TEST(ChampionshipBrowser, LevelCardsSpeakEveryLanguage) {
    const std::array<std::array<const char*, 3>, 5> cases{{
        {"ru", "Зеленые поля", "1 место"},
        {"en", "Level 1", "1 place"},
        {"tr", "Seviye 1", "1 yer"},
        {"pt", "Nível 1", "1 lugar"},
        {"es", "Nível 1", "1 lugar"},
    }};
    for (const auto& [language, name, place] : cases) {
        Game game = Game::InMeta({.language = language, .edit = WinTheFirstLevel});
        game.WaitAndTap("Championships");
        const auto levels = FindAll<LevelUIObject>();
        EXPECT_EQ(levels.at(0)->levelNameText->text, name);
        EXPECT_EQ(levels[0]->levelPlayerPositionText->text, place);
        EXPECT_EQ(levels[0]->availableMoney->text, "0к");
        EXPECT_EQ(levels.at(1)->availableMoney->text, "0к - 0к");
        EXPECT_EQ(levels[1]->levelPlayerPositionText->color.a, 0);
    }
}

}  // namespace
}  // namespace skidline::test
