/*
 * Walks through the menu's windows by tapping their controls and takes a picture at each stop.
 * Each test hands a shared runner an edit for the savings and a tour to play. The runner makes a
 * game for each language and passes the tour a suffix for its file names. The taps depend on their
 * order, since each starts from the window that the last one left.
 */
#include "core/scenes_controller.h"
#include "driver/game.h"
#include "shots.h"

namespace skidline::test {
namespace {

/// Takes a tour's pictures in English, and again in Russian, whose words are longest.
void Tour(bool portrait, const std::function<void(SavingsForSDKs&)>& edit,
          const std::function<void(Game&, const std::string& suffix)>& tour) {
    for (const std::string language : {"en", "ru"}) {
        Game game = Game::InMeta({.portrait = portrait, .language = language, .edit = edit});
        // English keeps the bare name, so the two runs do not overwrite each other: modes.png and
        // modes_ru.png.
        tour(game, language == "en" ? "" : "_" + language);
    }
}

// Loads the menu again, so that values set on a running game are there when the scene starts.
void ReloadMeta(Game& game) {
    ScenesController::LoadMetaScene();
    game.WaitForScene();
    game.Wait(0.7f);
}

TEST_P(Shots, MenuModes) {
    // Gives one mode tickets and leaves others with none, so that the list and the two popups show
    // both cases.
    const auto everyState = [](SavingsForSDKs& record) {
        record.modTicketsWithThePolice = 2;
        record.modWithBladesOnTheWayTickets = 0;
        record.nitroModTickets = record.nitroModTicketsAds = 0;
    };
    Tour(IsPortrait(), everyState, [](Game& game, const std::string& suffix) {
        game.TapAndSettle("Modes");
        game.TapAndSettle("Nitro Madness");
        Snap(game, "modes" + suffix);
        game.TapAndSettle("Police Chase");
        Snap(game, "mode_popup" + suffix);
        // The path names the window too, because the store window has a Close button as well.
        game.TapAndSettle("Mode popup/Close");
        game.TapAndSettle("Challenges");
        Snap(game, "mode_popup_ad" + suffix);
    });
}

TEST_P(Shots, MenuNewMode) {
    const auto earned = [](SavingsForSDKs& record) { record.cupsCount = 80; };
    Tour(IsPortrait(), earned, [](Game& game, const std::string& suffix) {
        // Nothing is tapped first: with 80 cups the menu presents the new mode by itself.
        game.Wait(0.7f);
        Snap(game, "new_mode_present" + suffix);
        game.TapAndSettle("New mode/Reveal");
        Snap(game, "new_mode" + suffix);
    });
}

TEST_P(Shots, MenuChampionships) {
    // One level passed and the bonus flag set make the championships open on a notice, which the
    // tour has to dismiss to reach the levels.
    const auto begun = [](SavingsForSDKs& record) {
        record.championshipData[0].tournamentsData[0].levelsInTournamentData[0].playerPosition = 2;
        record.championshipData[0].tournamentsData[0].levelsInTournamentData[0].levelPassed = true;
        record.inBonusLevel = true;
    };
    Tour(IsPortrait(), begun, [](Game& game, const std::string& suffix) {
        game.TapAndSettle("Championships");
        Snap(game, "championship_bonus" + suffix);
        game.TapAndSettle("Bonus notice/OK");
        Snap(game, "championship_levels" + suffix);
        game.TapAndSettle("Levels/Back");
        Snap(game, "championship_tournaments" + suffix);
    });
}

TEST_P(Shots, MenuStoreAndSettings) {
    Tour(IsPortrait(), {}, [](Game& game, const std::string& suffix) {
        game.TapAndSettle("Store");
        Snap(game, "store" + suffix);
        game.TapAndSettle("Store window/Close");
        game.TapAndSettle("Settings");
        Snap(game, "settings" + suffix);
    });
}

TEST_P(Shots, MenuPrompts) {
    Tour(IsPortrait(), {}, [](Game& game, const std::string& suffix) {
        // These fields are written before the reload, which brings up the prompts. They come in
        // turn, so each picture needs the taps that dismiss the prompt before it.
        game.Record().raceCount = 9;
        game.Hub().showUpgradeWindow = true;
        game.Hub().cachedCupsForMeta = 30;
        game.Hub().cachedBlueprintsForMeta = 8;
        ReloadMeta(game);
        Snap(game, "rating_prompt" + suffix);
        game.TapAndSettle("Rating prompt/Later");
        game.TapAndSettle("Engine offer/Buy");
        Snap(game, "upgrade_prompt" + suffix);
        game.TapAndSettle("Upgrade prompt/Continue");
        game.Wait(0.6f);
        Snap(game, "race_winnings" + suffix);
    });
}

}  // namespace
}  // namespace skidline::test
