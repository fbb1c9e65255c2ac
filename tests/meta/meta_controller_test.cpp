/*
 * Checks the steps between the meta scene and a race: starting a mode, returning to the menu
 * music, paying for car parts and pointing at the next upgrade. The tests call the controller or
 * redraw the level window directly, then read events, playing clips, the stored record and the
 * hint objects. Data that a call will change is copied beforehand, so the expectation does not
 * move with it.
 */
#include "driver/game.h"
#include "engine/audio/audio.h"
#include "meta/level_window/level_window.h"
#include "meta/new_meta_controller.h"
#include "meta/tutorial_script.h"

namespace skidline::test {
namespace {

TEST(MetaController, AnUnknownModeRacesTheFirstModesTrackAndReportsThatMode) {
    Game game = Game::InMeta();
    const GameModeDatabes& first = game.Hub().gameModes.at(0);
    const int level = game.Record().gameModesProgress.at(0)->currentLevelIndex;
    const std::string track = first.levels.at(level).sceneName;
    // Announced before the call because the error is raised while the mode is being chosen.
    game.ExpectError("No game mode found for Moon set gameMode to " + first.gameModeName);

    Ref(Find<NewMetaController>())->ChooseGameMode("Moon");
    const auto starts = game.Events("level_start");
    ASSERT_EQ(starts.size(), 1u) << "sent before the track replaces the meta scene";
    EXPECT_EQ(starts[0]["gamemodeName"], first.gameModeName);
    EXPECT_EQ(starts[0]["level_name_new"], track);
    EXPECT_EQ(starts[0]["difficulty"], NameOf(game.Record().difficulty));
    EXPECT_EQ(starts[0]["level_count"], std::to_string(game.Record().raceCount));
    EXPECT_EQ(starts[0]["car_rating"], std::to_string(game.Hub().GetCurrentCar()->Rating()));
    EXPECT_EQ(starts[0]["car"], game.Hub().GetCurrentCar()->carTechName);
    game.WaitForScene();
    EXPECT_EQ(game.SceneName(), track);
}

TEST(MetaController, BringsBackTheMenuMusicAfterARace) {
    Game game = Game::InRace();
    game.Wait(5);
    // Proves that race music was playing at all. Without it, the check for its absence at the end
    // could pass for the wrong reason.
    ASSERT_THAT(PlayingClips(), testing::Contains(testing::StartsWith("music_race")));
    game.FinishRace(1);
    game.LeaveResults();
    game.Wait(1.1f);
    EXPECT_THAT(PlayingClips(), testing::Contains("music_menu"));
    EXPECT_THAT(PlayingClips(), testing::Not(testing::Contains(testing::StartsWith("music_race"))));
}

TEST(MetaController, BuyingAPartChargesItsPriceAndAnAdOpensItFree) {
    Game game =
        Game::InMeta({.edit = [](SavingsForSDKs& record) { record.money = record.diamonds = 100'000; }});
    NewMetaController& meta = *Ref(Find<NewMetaController>());
    // The part bought in the first pass is owned by the second, so the search moves on to another
    // one.
    for (const bool forAnAd : {false, true}) {
        SCOPED_TRACE(forAnAd);
        const auto& parts = game.Hub().carPartsDatabase.carParts;
        // Skips free parts, owned parts and those opened by other means, since they would leave no
        // charge to measure.
        const auto part = std::ranges::find_if(parts, [&](const Ref<CarPart>& each) {
            return each->price > 0 && !game.Record().FindCarPart(each->id)->IsOwned() &&
                   (each->carOpneningType == CarPartOpeningType::MONEY ||
                    each->carOpneningType == CarPartOpeningType::DIAMONDS);
        });
        // Has to stop the test, because the iterator is dereferenced right after.
        ASSERT_NE(part, parts.end());
        const bool inMoney = (*part)->carOpneningType == CarPartOpeningType::MONEY;
        // The balance is taken in the part's own currency. A purchase lowers it by the price,
        // while the ad must leave it as it was.
        const int balance = inMoney ? game.Record().money : game.Record().diamonds;

        forAnAd ? meta.BuyCarPartForAds((*part)->id) : meta.BuyCarPart((*part)->id);
        EXPECT_TRUE(game.Saved().FindCarPart((*part)->id)->IsOwned());
        EXPECT_EQ(inMoney ? game.Saved().money : game.Saved().diamonds,
                  balance - (forAnAd ? 0 : (*part)->price));
    }
}

TEST(UpgradeHints, PointAtTheFirstUpgradeNeverBought) {
    Game game = Game::InMeta();
    const TutorialScript& hints = *Ref(Find<TutorialScript>());
    CarData& car = *game.Hub().GetCurrentCar();
    const struct {
        int engine, nitro, handling;
        std::array<bool, 3> shown;
    } cases[] = {{0, 0, 0, {true, false, false}}, {0, 2, 1, {true, false, false}},
                 {0, 1, 0, {true, false, false}}, {1, 0, 0, {false, true, false}},
                 {1, 1, 0, {false, false, true}}, {1, 1, 1, {false, false, false}}};
    // The hint goes to the first level that is 0, in the order engine, nitro, handling. Levels 0,
    // 2, 1 still point at the engine, however far the others are. Levels 1, 0, 0 point at nitro,
    // and 1, 1, 1 show no hint.
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.engine << each.nitro << each.handling);
        car.engineLevel = each.engine;
        car.nitroLevel = each.nitro;
        car.handlingLevel = each.handling;
        // The hints are brought up to date by a redraw of the level window, not by the writes to
        // the car.
        Ref(Find<LevelWindow>())->UpdateUI();
        const std::array shown{hints.tutorialStep1->IsActive(), hints.tutorialStep2->IsActive(),
                               hints.tutorialStep3->IsActive()};
        EXPECT_EQ(shown, each.shown);
    }
}

}  // namespace
}  // namespace skidline::test
