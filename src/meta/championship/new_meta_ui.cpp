/*
 * Runs the championship browser by swapping two views, tournaments and levels. Opening either one
 * destroys its old cards, builds new ones from the save and starts a timed reveal. The choice goes
 * to the data controller, and `StepChampionship` reads the current championship back from the
 * save, which is how closing a tournament finds its way back. `Initialise` must come first, since
 * the other methods use the references it sets.
 */
#include "meta/championship/new_meta_ui.h"

#include "core/data_controller.h"
#include "core/loading_screen.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view.h"
#include "meta/championship/championship_cards.h"
#include "meta/level_window/level_window.h"
#include "meta/new_meta_controller.h"
#include "support/lists.h"

namespace skidline {

namespace {

constexpr float kSecondsBetweenCards = 0.08f;

/// Each tournament waits for the one before it, also across championships.
bool IsTournamentOpen(const std::vector<ChampionshipData>& championships, int championship, int tournament) {
    if (tournament > 0) return championships[championship].tournamentsData[tournament - 1].tournamentPassed;
    if (championship == 0) return true;
    const auto& before = championships[championship - 1].tournamentsData;
    // A championship without tournaments has nothing to pass, so the one after it is open.
    return before.empty() || before.back().tournamentPassed;
}

template <class Card>
void DestroyCards(std::vector<Ref<Card>>& cards) {
    for (const auto& card : cards) Destroy(card->Object());
    cards.clear();
}

// The list is taken by value so that the coroutine's frame has its own copy: the member list can
// be cleared and refilled while the reveal waits. The first card shows after 0.08 seconds, the
// third after about 0.24.
template <class Card>
Sequence Reveal(std::vector<Ref<Card>> cards) {
    for (const auto& card : cards) {
        co_await Seconds(kSecondsBetweenCards);
        card->view->Show();
    }
}

}  // namespace

void NewMetaUI::Initialise() {
    gameData = DataController::instance;
    metaController = Object().Get<NewMetaController>();
    levelWindow = Find<LevelWindow>();

    OpenCurrentChampionship();
    if (gameData->savingsData.inBonusLevel) ShowBonusLevel();
    LoadingScreen::instance->ShowLoadingWindow(false);
    levelWindow->ShowInterstitial();
}

void NewMetaUI::OpenCurrentChampionship() {
    const CurrentChampionshipData current = gameData->savingsData.currentChampionshipData;
    const auto* championship = ItemAt(gameData->savingsData.championshipData, current.currentChampionship);
    // A save may name a championship that has since been taken out of the game.
    if (!championship) return OpenChampionship(0);

    // A saved tournament number that does not exist falls back to the championship's list of
    // tournaments.
    if (ItemAt(championship->tournamentsData, current.currentTournament)) {
        OpenTournament(current.currentChampionship, current.currentTournament);
    } else {
        OpenChampionship(current.currentChampionship);
    }
}

void NewMetaUI::ShowBonusLevel() {
    const LevelInTournamentConfig& level = gameData->GetCurrentLevelConfig();
    // Place 0 asks for the prizes of a level with no result yet.
    const PrizeRange money = PrizesOnOffer(level, 0, DataController::kMoney);
    bonusLevelWindow->Show();
    bonusLevelName->text = level.sceneNarrativeName;
    bonusLevelReward->text = money.Text();
}

void NewMetaUI::OpenChampionship(int championshipNumber) {
    const auto& championships = gameData->savingsData.championshipData;
    const auto& tournaments = championships.at(championshipNumber).tournamentsData;
    gameData->ChooseChampionship(championshipNumber);
    championshipName->text = std::to_string(championshipNumber + 1);
    // The running reveal refers to the cards destroyed below, so it has to stop first. The level
    // cards have a reveal of their own, which is not affected.
    openingChampionship.Stop();
    tournamentsView->Show();
    levelsView->Hide();

    DestroyCards(tournamentUIObjectsList);
    for (int number = 0; number < std::ssize(tournaments); ++number) {
        // A skipped tournament still uses up its number: if the second of three has no levels, the
        // cards read 1 and 3.
        if (tournaments[number].levelsInTournamentData.empty()) continue;
        auto& card = Instantiate(tournamentCard, tournamentsBox).Require<TournamentUIObject>();
        card.SetupButton(*this, championshipNumber, number,
                         IsTournamentOpen(championships, championshipNumber, number));
        tournamentUIObjectsList.emplace_back(card);
    }
    openingChampionship = StartSequence(Reveal(tournamentUIObjectsList));
}

void NewMetaUI::StepChampionship(int by) {
    const SavingsForSDKs& record = gameData->savingsData;
    const int count = static_cast<int>(record.championshipData.size());
    // Adding the count keeps the left side from going negative, as `%` would keep the sign: from 0
    // of 4, a step of -1 gives 3. A step of 0 reopens the current championship.
    OpenChampionship((record.currentChampionshipData.currentChampionship + by + count) % count);
}

void NewMetaUI::OpenTournament(int championshipNumber, int tournamentNumber) {
    const auto& levels = SavedLevels(championshipNumber, tournamentNumber);
    const auto& configs = ConfiguredLevels(championshipNumber, tournamentNumber);
    tournamentsView->Hide();
    levelsView->Show();
    tournamentUICorutine.Stop();

    DestroyCards(levelUIObjectsList);
    for (int index = 0; index < std::ssize(levels); ++index) {
        auto& card = Instantiate(levelCard, levelsBox).Require<LevelUIObject>();
        // The first level is open from the start, each later one once the level before it is
        // passed. With only level 0 passed, levels 0 and 1 are open.
        card.SetupButton(*this, championshipNumber, tournamentNumber, configs.at(index).sceneTechName, index,
                         index == 0 || levels[index - 1].levelPassed);
        levelUIObjectsList.emplace_back(card);
    }
    // Only the tournament number is handed over, so `championshipNumber` has to be the
    // championship already chosen. The tournament cards and `OpenCurrentChampionship` both keep to
    // this.
    gameData->ChooseTournament(tournamentNumber);
    tournamentUICorutine = StartSequence(Reveal(levelUIObjectsList));
}

void NewMetaUI::OpenLevelWindow(int levelIndex) {
    gameData->ChooseLevelInTournament(levelIndex);
    levelWindow->OpenWindowButton();
    levelsView->Hide();
}

Sprite NewMetaUI::GetCupSprite(const LevelInTournamentData& level) const {
    // Places 0 to 3 pick their own sprite and 4 picks the last. Place 7 is past the end and also
    // gets the last.
    const Sprite* sprite = ItemAt(cupSprites, level.playerPosition);
    return sprite ? *sprite : cupSprites.back();
}

}  // namespace skidline
