/*
 * Plays whole games through start-up and scene changes, then checks the scene reached, the saved
 * record and the analytics sent. Restart begins again on the same saved record while the events
 * already sent stay listed, so a test can tell what a later start adds. Play leads from the start
 * screen to the first track or the meta scene, depending on the races the record counts. The
 * SceneSwitch tests begin inside a running game and cover scene changes, failed ones included.
 */
#include "content/game_setup.h"
#include "core/game_modes.h"
#include "core/language_selector.h"
#include "core/loading_screen.h"
#include "core/scenes_controller.h"
#include "driver/game.h"
#include "engine/base/errors.h"
#include "engine/locale/localization.h"
#include "engine/scene/scenes.h"
#include "engine/ui/view.h"
#include "support/time_units.h"

namespace skidline::test {
namespace {

using namespace testing;

/// Those of the start-up; a race adds a later one.
std::vector<std::string> LoadingSteps(const Game& game) {
    std::vector<std::string> steps;
    for (const AnalyticsEvent& event : game.Events("LoadingInfo")) {
        // This compares text, not numbers: "4_GetLoad" sorts before "5" and is kept, while a name
        // beginning with 5 is dropped. A name beginning with "10" would be kept too.
        if (event["stepName"] < "5") steps.push_back(event["stepName"]);
    }
    return steps;
}

TEST(StartUp, SendsANewPlayerToTheFirstTrackAndAReturningOneToTheMetaScene) {
    Game game;
    EXPECT_FALSE(std::filesystem::exists(game.SaveFile()));

    game.Play();
    EXPECT_EQ(game.SceneName(), "Meadow");
    // ElementsAre checks order as well, and the steps go out in the order 1, 4, 2, 3, not in that
    // of their numbers.
    EXPECT_THAT(LoadingSteps(game),
                ElementsAre("1_StartLoading", "4_GetLoad", "2_InitLoad", "3_ResetDriverStats"));
    EXPECT_THAT(game.Saved().currentChampionshipData, FieldsAre(0, 0, 0));

    game.Hub().CompleteLevel(2);
    game.Restart();
    EXPECT_EQ(game.SceneName(), "New Meta");
    // Events outlive the restart, so still having four means that the second start sent none of
    // these steps. Without a finished race it would send "4_GetLoad" again, as the install test
    // below shows.
    EXPECT_THAT(LoadingSteps(game), SizeIs(4));
    EXPECT_EQ(game.Events("activation").at(0)["asUpdate"], "false");
    EXPECT_EQ(game.Events("activation").at(1)["asUpdate"], "true");
}

TEST(StartUp, AFirstRaceIsTheFirstLevelOfTheFirstChampionshipWhateverWasChosen) {
    Game game({.edit = [](SavingsForSDKs& record) {
        record.raceCount = 1;
        record.currentChampionshipData = {1, -1, 1};
    }});
    game.Play();
    EXPECT_EQ(game.SceneName(), "Meadow");
    EXPECT_THAT(game.Saved().currentChampionshipData, FieldsAre(0, 0, 0));
}

TEST(StartUp, ReportsTheInstallOnceEvenIfNoRaceWasFinished) {
    Game game;
    game.Play();
    game.Restart();
    EXPECT_THAT(LoadingSteps(game),
                AllOf(Contains("1_StartLoading").Times(1), Contains("4_GetLoad").Times(2)));
}

TEST(StartUp, ThePlayButtonAndReturnTogetherLoadOnce) {
    // A raceCount of 2 is past the first race, so Play leads to the meta scene and not to a track.
    Game game({.portrait = true, .edit = [](auto& record) { record.raceCount = 2; }});
    const int loadsBefore = game.CountLogged("dataLoaded");
    game.Wait(1);

    // Both inputs come before the wait for the scene, so if each started a load, the count would
    // rise by 2.
    game.Tap("Play");
    game.Press(Key::Return);
    game.WaitForScene();

    EXPECT_EQ(game.SceneName(), "New Meta Vertical");
    EXPECT_EQ(game.CountLogged("dataLoaded"), loadsBefore + 1);
}

TEST(StartUp, UsesTheDeviceLanguageOnlyUntilTheFirstRaceIsFinished) {
    Game game({.language = "de"});
    game.Play();
    EXPECT_EQ(game.Saved().language, "en");

    game.device.language = "tr";
    game.Restart();
    EXPECT_EQ(Localization::Current().LanguageIndex(), 2);
    EXPECT_EQ(TimeUnits::ForPlayer().m, "d");

    // From here the saved choice must win: the device still says "tr", so index 1 after the
    // restart, not 2, can come only from the "de" chosen here.
    game.Hub().CompleteLevel(1);
    Find<LanguageSelector>()->ChangeLanguage("de");
    game.Restart();
    EXPECT_EQ(game.Saved().language, "de");
    EXPECT_EQ(Localization::Current().LanguageIndex(), 1);
    EXPECT_EQ(TimeUnits::ForPlayer().m, "m");
}

TEST(StartUp, CanBeEnteredAgainWithoutASecondHubOrAStaleMode) {
    Game game = Game::InMeta();
    const Ref<DataController> hub = game.Hub();
    hub->ChooseGameMode(GameModes::kNitro);

    Scenes::Current().Load(0);
    game.WaitForScene();
    game.Play();

    EXPECT_EQ(game.SceneName(), "New Meta");
    // Compares addresses, so a hub that replaced the first one would fail just as a second one
    // beside it would.
    EXPECT_THAT(FindAll<DataController>(), ElementsAre(hub.Get()));
    EXPECT_THAT(FindAll<LoadingScreen>(), SizeIs(1));
    // The current mode must be the entry that the record holds now, not one left from before the
    // scene was entered again.
    EXPECT_EQ(hub->CurrentGameMode, game.Record().FindGameMode(GameModes::kNitro));
}

TEST(StartUp, OpensTheSceneThatADeveloperAsksFor) {
    EXPECT_EQ(Game::InScene("CanyonRun").SceneName(), "CanyonRun");
    EXPECT_EQ(Game::InRace("", 1).SceneName(), "CanyonRun");

    const Stage stage;
    // StartGame is called directly so that its exception can be caught. The message must name both
    // the scene asked for and a track that does exist.
    EXPECT_THAT([] { StartGame({.testMode = true, .scene = "Moon"}); },
                ThrowsMessage<FatalError>(AllOf(HasSubstr("Moon"), HasSubstr("Meadow"))));
}

TEST(SceneSwitch, NeverLeavesThePlayerBehindTheOverlay) {
    Game game = Game::InRace();

    game.ExpectError("no scene named \"Moon\"");
    ScenesController::LoadGameModeScene("Moon");
    EXPECT_TRUE(LoadingScreen::instance->loadingWindow->IsShown());
    game.WaitForScene();
    EXPECT_EQ(game.SceneName(), "New Meta");

    // Indexes run from 0 to Count() - 1, so this is the first one with no scene.
    const int beyond = Scenes::Current().Count();
    game.ExpectError(fmt::format("В проекте нет сцены с build Index {}", beyond));
    game.Hub().levelsDatabase.level[0].sceneIndex = beyond;
    // The expected error holds the index just put into row 0, so a choice far past the list has to
    // end at that row.
    game.Hub().ChooseLevel(1000);
    ScenesController::LoadLevel();
    game.WaitForScene();
    EXPECT_EQ(game.SceneName(), Scenes::Current().Names().at(1));
}

TEST(SceneSwitch, EveryRowOfTheLevelListOpensTheTrackThatItNames) {
    Game game = Game::InScene("Meadow");
    const std::vector<Level>& levels = game.Hub().levelsDatabase.level;
    for (int row = 0; row < std::ssize(levels); ++row) {
        SCOPED_TRACE(levels[row].levelName);
        game.Hub().ChooseLevel(row);
        ScenesController::LoadLevel();
        game.WaitForScene();
        EXPECT_EQ(game.SceneName(), levels[row].levelName);
    }
}

}  // namespace
}  // namespace skidline::test
