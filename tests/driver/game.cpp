/*
 * Starts the whole game inside the test and steers it to the point that a test wants. The static
 * functions wrap the options and hand the private constructor a last step; the constructor
 * launches, writes an edited save if there is an `edit`, and only then runs that step. Most steps
 * press Return and wait for the scene to settle. A restart launches again with the options kept
 * from the first start, but without editing the record anew.
 */
#include "driver/game.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/game_setup.h"
#include "core/loading_screen.h"
#include "core/record/saving_system.h"
#include "core/scenes_controller.h"
#include "driver/data_folder.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/view.h"
#include "platform/preferences.h"
#include "race/race_controller.h"
#include "support/date_time.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

using Json = nlohmann::ordered_json;

// Sets the count before the caller's `edit` runs, so that the edit can still change it. The
// wrapper is never empty, so the constructor writes a save even when the caller gave no edit.
GameOptions Returning(GameOptions options) {
    options.edit = [edit = std::move(options.edit)](SavingsForSDKs& record) {
        record.raceCount = Game::kReturningRaceCount;
        if (edit) edit(record);
    };
    return options;
}

/// The first day of gifts claimed as the game starts, so that the next is a whole day's wait away. Written
/// anew at every start, as a start of the cycle far ahead would be taken for a clock that was put back.
void PostponeDailyGifts() {
    const std::string now = LocalDateTime::Now().ToRoundTrip();
    // Doubled braces come out single, and `{0}` puts the same moment in all three places.
    Provided<Preferences>().SetString(
        "RewardData", fmt::format(R"({{"cycleStartTime":"{0}","rewards":[{{"isReady":true,"isClaimed":true,)"
                                  R"("readyTime":"{0}","startTime":"{0}"}}]}})",
                                  now));
}

}  // namespace

// Throws if the event has no such parameter.
std::string AnalyticsEvent::operator[](std::string_view key) const {
    const Json value = Json::parse(parameters).at(std::string(key));
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A file that is not there yet gives no lines, and so an empty list.
std::vector<AnalyticsEvent> SentEvents(const Stage& stage, std::string_view name) {
    std::vector<AnalyticsEvent> events;
    std::ifstream file(stage.DataFolder() / FileEventAnalytics::kFileName);
    for (std::string line; std::getline(file, line);) {
        const Json json = Json::parse(line);
        AnalyticsEvent event{json.at("event").get<std::string>(), json.at("parameters").dump()};
        if (name.empty() || event.name == name) events.push_back(std::move(event));
    }
    return events;
}

Game::Game(GameOptions gameOptions) : Game(std::move(gameOptions), "", [](Game& game) { game.Step(); }) {}

// The base class reads `gameOptions` before `options` takes it over by move, since bases are
// initialised first.
Game::Game(GameOptions gameOptions, std::string sceneName, const std::function<void(Game&)>& enter)
    : Stage(gameOptions.seed, gameOptions.dataFolder),
      options(std::move(gameOptions)),
      scene(std::move(sceneName)) {
    device.language = options.language;
    Launch();
    if (options.edit) {
        // Before the loader listens, so this load only writes the save that the real start-up will read.
        Hub().InitLoad();
        // Edits the record that the load has just filled; the save after it puts the result on
        // disk.
        options.edit(Record());
        Hub().Save();
        if (!options.dailyGifts) PostponeDailyGifts();
    }
    enter(*this);
}

Game Game::InMeta(GameOptions options) {
    return {Returning(std::move(options)), "", &Game::Play};
}

Game Game::InRace(std::string_view mode, int level, GameOptions options) {
    return {Returning(std::move(options)), "", [=](Game& game) {
                game.PressPlay();
                // A scene is already loading here, but the level's own scene is requested before
                // anything waits for it.
                DataController& hub = game.Hub();
                hub.ChooseGameMode(mode.empty() ? hub.gameModes.front().gameModeName : mode);
                hub.SetGameModeProgress(*hub.CurrentGameMode, level, level);
                ScenesController::LoadGameModeScene(hub.GetCurrentGameModeLevelConfig().sceneName);
                game.WaitForScene();
            }};
}

Game Game::InScene(std::string_view name, GameOptions options) {
    options.testMode = options.developerPanels;
    return {Returning(std::move(options)), std::string(name), &Game::Play};
}

void Game::Launch() {
    Screen& screen = Screen::Current();
    screen.width = options.portrait ? 720 : 1280;
    screen.height = options.portrait ? 1280 : 720;
    StartGame({.portrait = options.portrait, .testMode = options.testMode, .scene = scene});
}

void Game::PressPlay() {
    played = true;
    // Both at once, so that no frame passes between the loader's request and the return from here.
    Input::Current().Send(Input::KeyEvent{Key::Return, true});
    Input::Current().Send(Input::KeyEvent{Key::Return, false});
    WaitUntil([] { return Scenes::Current().IsLoading(); });
}

void Game::Play() {
    PressPlay();
    WaitForScene();
}

void Game::WaitForScene() {
    WaitUntil(
        [] { return !Scenes::Current().IsLoading() && !LoadingScreen::instance->loadingWindow->IsShown(); });
}

// Throws if there is no race or if its controller is not initialized yet.
void Game::FinishRace(int place) {
    auto* race = Find<RaceController>();
    if (!race || !race->initialized) throw std::runtime_error("No race is in progress");
    race->EndRace(place);
    Step();
}

void Game::LeaveResults() {
    constexpr std::string_view kWaysOn[] = {"Take money", "Take blueprints", "Take car", "Lose part",
                                            "Leave bonus race"};
    const auto& scenes = Scenes::Current();
    const auto inMeta = [&] { return scenes.ActiveName().starts_with(ScenesController::kMetaScene); };
    // Ends as soon as a scene is loading or the meta scene is active. A turn with nothing to tap
    // waits 0.25 s, so 120 such turns give up after 30 s.
    for (int turn = 0; !scenes.IsLoading() && !inMeta(); ++turn) {
        if (turn == 120) throw std::runtime_error("The result screen does not end");
        const auto* button = std::ranges::find_if(kWaysOn, [this](auto name) { return CanTap(name); });
        if (button == std::end(kWaysOn)) {
            Wait(0.25f);
        } else {
            Tap(*button);
        }
    }
    WaitForScene();
}

void Game::Restart() {
    Stage::Restart();
    Launch();
    // The gifts are written again, but `edit` is not run, so the record goes on from what was
    // saved.
    if (options.edit && !options.dailyGifts) PostponeDailyGifts();
    if (played) return Play();
    Step();
}

const std::string& Game::SceneName() const {
    return Scenes::Current().ActiveName();
}

// Joined as text and not with `/`, so any separator must come from the two parts.
std::filesystem::path Game::SaveFile() const {
    return DataFolder().string() + std::string(SavingSystem::FileName);
}

// Waits for a save under way, so that the file is not read too early. A text that gives no record
// makes `value()` throw.
SavingsForSDKs Game::Saved() const {
    SavingSystem::WaitUntilSaved();
    return FromJson<SavingsForSDKs>(Contents(SaveFile()).value_or("")).value();
}

}  // namespace skidline::test
