/*
 * Drives briefly, ends the race at a chosen place and takes pictures of the windows that follow.
 * Calls made before the finish prepare which offers come up after it. A small helper waits for a
 * time or for a named window, then takes the picture. The last test opens a results scene
 * directly, with no race.
 */
#include "driver/autopilot.h"
#include "driver/race_endings.h"
#include "shots.h"

namespace skidline::test {
namespace {

/// Takes each picture in English and in Russian, whose captions are the longest.
class ResultShots {
public:
    // Keeps a reference to the game, so it must not outlive it. Any language but English gets the
    // suffix _ru.
    ResultShots(Game& running, std::string_view language)
        : game(running), suffix(language == "en" ? "" : "_ru") {}

    void After(float seconds, const std::string& name) const {
        game.Wait(seconds);
        Snap(game, "result_" + name + suffix);
    }
    void Of(std::string_view window, const std::string& name, float seconds = 0.6f) const {
        // The window is awaited first and the seconds count from its appearance, so a late window
        // does not spoil the picture.
        game.WaitUntil([&] { return game.Shows(window); }, 15);
        After(seconds, name);
    }

private:
    Game& game;
    std::string suffix;
};

constexpr const char* kLanguages[] = {"en", "ru"};

void DriveAndFinish(Game& game, int place) {
    Autopilot(game).DriveFor(7);
    game.FinishRace(place);
}

TEST_P(Shots, ResultOfAWin) {
    for (const char* language : kLanguages) {
        Game game = Game::InRace({}, 0, {.portrait = IsPortrait(), .language = language});
        const ResultShots shoot(game, language);
        game.Record().goldCupsCount = 2;
        DueBlueprints(game, 15);
        DriveAndFinish(game, 1);
        shoot.After(2.3f, "win");
        // The waits add up: this picture comes 2.3 + 0.62 = 2.92 seconds after the finish and the
        // next at 3.62, so changing one wait moves those after it.
        shoot.After(0.62f, "cup_in_flight");
        shoot.After(0.7f, "cup_landed");
        shoot.Of("Blueprint offer", "blueprints");
        // The new car comes up after the blueprints are doubled and the ad is watched, so these
        // steps cannot be left out.
        game.Tap("Double blueprints");
        game.WatchAd();
        shoot.Of("New car", "new_car", 1);
        game.Tap("Take car");
        shoot.Of("Part progress", "part_progress", 1.3f);
    }
}

TEST_P(Shots, ResultOffThePodium) {
    for (const char* language : kLanguages) {
        Game game = Game::InRace({}, 0, {.portrait = IsPortrait(), .language = language});
        const ResultShots shoot(game, language);
        DueMoneyOffer(game);
        DriveAndFinish(game, 7);
        shoot.After(2.4f, "seventh");
        shoot.Of("Money offer", "money_offer");
    }
}

TEST_P(Shots, ResultWithAPart) {
    for (const char* language : kLanguages) {
        Game game = Game::InRace({}, 0, {.portrait = IsPortrait(), .language = language});
        PartAt(game, 75);
        DriveAndFinish(game, 3);
        ResultShots(game, language).Of("Part offer", "part_offer");
    }
}

TEST_P(Shots, ResultOfABonusRace) {
    for (const char* language : kLanguages) {
        Game game = InBonusRace({.portrait = IsPortrait(), .language = language});
        DriveAndFinish(game, 2);
        ResultShots(game, language).After(3.2f, "bonus");
    }
}

TEST_P(Shots, ResultOnTheOlderScreen) {
    Game game = Game::InScene("OlderResults", {.portrait = IsPortrait(), .language = "ru"});
    game.Wait(5);
    Snap(game, "result_older");
}

}  // namespace
}  // namespace skidline::test
