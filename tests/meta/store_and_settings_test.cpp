/*
 * Plays the menu scene by tapping and compares what the screen shows with what has been stored.
 * The MenuJourney tests run twice, with portrait false and true, while the Settings tests run
 * once. A restart or a scene reload stands between a change and its check wherever the change has
 * to last. The stored side is read through the saved record, the preferences or the hub's cached
 * values.
 */
#include "core/scenes_controller.h"
#include "driver/game.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_particles.h"
#include "meta/widgets/after_race.h"
#include "platform/preferences.h"
#include "rewards/reward_particles_controller.h"
#include "support/audio/audio_control.h"

namespace skidline::test {
namespace {

// Starts the menu scene again, so that what a test has just written into the record and the hub is
// taken up by a fresh scene. The 0.6 s are counted after the load has ended.
void ReloadMeta(Game& game) {
    ScenesController::LoadMetaScene();
    game.WaitForScene();
    game.Wait(0.6f);
}

float StoredVolume() {
    return Provided<Preferences>().GetFloat(AudioControl::MasterVolumeName);
}

class MenuJourney : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Upright, MenuJourney, testing::Bool());

TEST_P(MenuJourney, BuysEveryProductOfTheStore) {
    Game game = Game::InMeta({.portrait = GetParam()});
    const int money = game.Record().money;
    game.TapAndSettle("Store");
    // The two money packs add 100,000 and 500,000, which makes the 600,000 expected below; the
    // third product adds no money.
    for (const char* product : {"100kmoney/Buy", "500kmoney/Buy", "noads/Buy"}) {
        EXPECT_THAT(game.TextOf(product), testing::ContainsRegex("[0-9]"));
        game.TapAndSettle(product);
        game.TapAndSettle("Confirm purchase");
    }
    EXPECT_EQ(game.TextOf("Home/Money"), std::to_string(money + 600'000));
    EXPECT_FALSE(game.Shows("noads"));

    game.Restart();
    game.TapAndSettle("Store");
    // Still gone after a restart, so the purchase was stored and not merely hidden in the open
    // window.
    EXPECT_FALSE(game.Shows("noads"));
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Shows("Store window"));
}

TEST_P(MenuJourney, SwitchesTheLanguageForGood) {
    Game game =
        Game::InMeta({.portrait = GetParam(), .edit = [](auto& record) { record.nitroModTickets = 0; }});
    game.TapAndSettle("Settings");
    game.TapAndSettle("Русский");
    game.TapAndSettle("Modes");
    EXPECT_TRUE(game.ShowsText("Режимы игры"));
    EXPECT_EQ(game.TextOf("Nitro Madness/Refill"), "9ч 59м");
    EXPECT_EQ(game.Saved().language, "ru");
}

TEST(Settings, TheLanguageAlreadyChosenStillRebuildsTheScene) {
    Game game = Game::InMeta();
    game.TapAndSettle("Settings");
    // Tapped without settling, so that the load is still under way when the next line looks at it.
    game.Tap("English");
    EXPECT_TRUE(Scenes::Current().IsLoading());
    game.WaitForScene();
    EXPECT_FALSE(game.Shows("Settings window"));
    EXPECT_EQ(game.Saved().language, "en");
}

TEST(Settings, TheSoundSwitchAndTheSliderAgreeAndAreRemembered) {
    Game game = Game::InMeta();
    game.TapAndSettle("Settings");
    game.Tap("Sound switch");
    // The switch and the slider write the same stored volume, so one key is enough to compare
    // them.
    EXPECT_EQ(StoredVolume(), AudioControl::kSilent);

    game.Restart();
    game.TapAndSettle("Settings");
    game.Tap("Sound switch");
    EXPECT_EQ(StoredVolume(), AudioControl::kDefaultVolume);
    game.Tap("Volume");
    EXPECT_NEAR(StoredVolume(), -45, 2);

    game.Press(Key::Escape);
    EXPECT_FALSE(game.Shows("Settings window"));
}

TEST_P(MenuJourney, ComesBackFromARaceThroughThePromptsToItsWinnings) {
    Game game = Game::InMeta({.portrait = GetParam(), .edit = [](auto& record) { record.money = 5000; }});
    // Nine races call for the rating prompt and the hub's flag for the upgrade window. Both are
    // set before the reload, which brings the prompts up.
    game.Record().raceCount = 9;
    game.Hub().showUpgradeWindow = true;
    game.Hub().cachedBlueprintsForMeta = 15;
    ReloadMeta(game);

    game.TapAndSettle("Rating prompt/Rate");
    EXPECT_THAT(game.device.openedUrls, testing::ElementsAre("market://details?id=org.skidline.test"));

    // Read before the tap, so that the purse can be compared with 5000 less the price that was
    // shown.
    const int price = std::stoi(game.TextOf("Nitro offer/Buy"));
    game.Tap("Nitro offer/Buy");
    EXPECT_EQ(game.Hub().GetCurrentCar()->nitroLevel, 1);
    EXPECT_EQ(game.TextOf("Purse"), std::to_string(5000 - price));

    EXPECT_EQ(game.Hub().cachedBlueprintsForMeta, 15) << "they wait until they can be seen";
    EXPECT_FALSE(game.Shows("Upgrade prompt/Close")) << "after a race the way on is Continue";
    game.TapAndSettle("Upgrade prompt/Continue");
    const auto& winnings = *Find<CupsBlueprintsParticleCheck>();
    // Leaving the prompt releases the winnings: the cached 15 drop to 0 and become the rate of the
    // blueprint particles, while the cups, with nothing cached, get no particles.
    EXPECT_EQ(game.Hub().cachedBlueprintsForMeta, 0);
    EXPECT_EQ(winnings._blueprints->ratePerDuration, 15);
    EXPECT_TRUE(winnings._blueprints->Object().GetInChildren<UiParticles>());
    EXPECT_FALSE(winnings._cups->Object().GetInChildren<UiParticles>());
    game.Hub().cachedCupsForMeta = 30;
    Ref(Find<CupsBlueprintsParticleCheck>())->Check();
    EXPECT_EQ(winnings._cups->ratePerDuration, 30);
    EXPECT_TRUE(winnings._cups->Object().GetInChildren<UiParticles>());

    game.Record().raceCount = 10;  // Asked once, after the ninth race only.
    ReloadMeta(game);
    // The test never clears showUpgradeWindow itself, so the first visit must have used it up.
    EXPECT_FALSE(game.Shows("Upgrade prompt"));
    EXPECT_FALSE(game.Shows("Rating prompt"));
}

}  // namespace
}  // namespace skidline::test
