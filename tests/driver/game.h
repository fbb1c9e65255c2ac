#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_controller.h"
#include "driver/stage.h"

namespace skidline::test {

struct GameOptions {
    bool portrait = false;  ///< 720x1280 in place of 1280x720.
    bool testMode = false;
    /// Only for `InScene`, which is in test mode: false opens the scene as a player sees it, out of test
    /// mode.
    bool developerPanels = true;
    std::uint64_t seed = 1;
    std::string language = "en";  ///< The device's, and the saved one.
    /// Without it a player with an `edit` has taken the first daily gift at every start, and the next is a
    /// day away, so that their panel never covers the menu.
    bool dailyGifts = false;
    /// Changes the saved record before the start. It has an entry for every car, part and mode by then.
    std::function<void(SavingsForSDKs&)> edit;
    std::filesystem::path dataFolder;  ///< One to keep, in place of a temporary one.
};

struct AnalyticsEvent {
    std::string name;
    std::string parameters;  ///< Compact JSON, as it was sent.

    /// One parameter as text, without quotes: "Meadow", "3", "true".
    std::string operator[](std::string_view key) const;
};

/// The events in the stage's data folder, oldest first and across restarts; all of them for an empty name.
std::vector<AnalyticsEvent> SentEvents(const Stage& stage, std::string_view name = {});

/// The whole game without a window. The `In...` functions return once the loading overlay is lifting; their
/// player has raced before, unless `edit` sets `raceCount` back to 1.
class Game : public Stage {
public:
    static constexpr int kReturningRaceCount = 5;

    /// On the start screen, and a new install unless there is an `edit`.
    explicit Game(GameOptions gameOptions = {});

    static Game InMeta(GameOptions options = {});
    /// At the start of the countdown. An empty mode is the main one; levels count from 0.
    static Game InRace(std::string_view mode = {}, int level = 0, GameOptions options = {});
    /// As with `--test-mode --scene NAME`, or without the test mode if `developerPanels` is off.
    static Game InScene(std::string_view name, GameOptions options = {});

    /// Presses Return on the start screen, and waits for the scene that follows.
    void Play();
    /// Until no scene is loading and the overlay has been told to hide.
    void WaitForScene();
    /// Ends the race in progress at once, with the player in that place.
    void FinishRace(int place);
    /// Sits through the result screen, declining every offer, and arrives in the meta scene.
    void LeaveResults();
    /// Quits and starts again; a game that was past its start screen is played past it again.
    void Restart() override;

    const std::string& SceneName() const;
    DataController& Hub() const { return *DataController::instance; }
    /// The live record.
    SavingsForSDKs& Record() const { return Hub().savingsData; }
    /// What the save file holds now.
    SavingsForSDKs Saved() const;
    std::filesystem::path SaveFile() const;
    std::vector<AnalyticsEvent> Events(std::string_view name = {}) const { return SentEvents(*this, name); }

private:
    Game(GameOptions gameOptions, std::string sceneName, const std::function<void(Game&)>& enter);

    void Launch();
    void PressPlay();

    GameOptions options;
    std::string scene;
    bool played = false;
};

}  // namespace skidline::test
