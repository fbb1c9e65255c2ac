/*
 * Drives one whole race with the autopilot and boils it down to plain figures. `RunTrial` starts
 * the game, drives until the race has started and only then makes a `Marshal`, which takes its
 * start time and its list of cars at that moment. Each frame then steers, steps the game and
 * looks, in that order, so that a look sees the frame just played. `Report` turns the gathered
 * counts into the result; it also appends to the mishap text, so a second call would repeat
 * entries. `EveryLevel` needs none of this and reads only the configuration.
 */
#include "driver/race_trial.h"

#include "driver/autopilot.h"
#include "driver/game.h"
#include "engine/base/json_asset.h"
#include "engine/spline/spline.h"
#include "race/boot/scene_config.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/race_controller.h"
#include "race/result/new_game_over_ui.h"

namespace skidline::test {
namespace {

constexpr float kTimesUsualAllowed = 3;
constexpr int kRespawnsInALoop = 3;
constexpr float kCloseDistance = 50;

/// Watches the race in progress, frame by frame, from the green light on.
class Marshal {
public:
    Marshal();

    void Look();
    // Two laps of 900 at a top speed of 30 give 60 usual seconds, so time is up after 180.
    bool TimeIsUp() const { return Time::Now() - start > kTimesUsualAllowed * usualSeconds; }
    size_t Finished() const;
    bool AllFinished() const { return Finished() == cars.size(); }
    RaceReport Report();

private:
    struct Watched {
        const CarInRaceController* tracker;
        bool inReset = false;
        int respawnNode = -1, respawnLap = -1, respawnsThere = 0;
    };

    void CountRespawn(Watched& car);
    void NoteMishap(const char* what, const CarInRaceController& car);
    void LookAtPlayer();

    // The members are initialised in the order they are declared: `usualSeconds` needs the player,
    // the lap length and the laps above it.
    const CarInRaceController& player = *Find<DriversController>()->playerPosition;
    const float lapLength = Find<SceneConfig>()->carsPositionSpline->Length();
    const int laps = Find<RaceController>()->laps;
    /// The whole distance at the player's top speed.
    const float usualSeconds = lapLength * static_cast<float>(laps) /
                               player.Object().Require<DriverBoostersController>().topSpeedAtStart;
    const double start = Time::Now();

    std::vector<Watched> cars;
    RaceReport report;
    std::string mishaps;
    int looks = 0, closeLooks = 0, lastPlace = 0;
};

Marshal::Marshal() {
    for (const DriverInRace& driver : Find<DriversController>()->drivers)
        cars.push_back({driver.carInRaceController});
}

size_t Marshal::Finished() const {
    return std::ranges::count_if(cars,
                                 [](const Watched& car) { return car.tracker->finishTime.has_value(); });
}

void Marshal::Look() {
    for (Watched& car : cars) {
        // Counts only the frame in which a reset begins, however long it lasts, and none once the
        // car has finished.
        const bool wasInReset = std::exchange(car.inReset, car.tracker->inReset);
        if (car.inReset && !wasInReset && !car.tracker->finishTime) CountRespawn(car);
    }
    if (!player.finishTime && Time::Now() - start >= looks + 1) LookAtPlayer();
}

void Marshal::CountRespawn(Watched& car) {
    const int node = car.tracker->RespawnNode(), lap = car.tracker->curLap;
    if (node != car.respawnNode || lap != car.respawnLap) car.respawnsThere = 0;
    car.respawnNode = node;
    car.respawnLap = lap;
    ++report.respawns;
    // True at exactly the third respawn in a row at one node and lap, so a fourth or fifth adds no
    // further loop.
    const bool isLoop = ++car.respawnsThere == kRespawnsInALoop;
    report.respawnLoops += isLoop;
    NoteMishap(isLoop ? "loop" : "respawn", *car.tracker);
}

void Marshal::NoteMishap(const char* what, const CarInRaceController& car) {
    // `carProcents` counts laps from 1, so 2.25 in lap 2 of a 900-long lap is noted as 225.
    mishaps += fmt::format(" {}@{:.0f}{}", what, (car.carProcents - car.curLap) * lapLength,
                           &car == &player ? "(player)" : "");
}

void Marshal::LookAtPlayer() {
    ++looks;
    closeLooks += std::ranges::any_of(cars, [&](const Watched& car) {
        return car.tracker != &player &&
               std::abs(car.tracker->carProcents - player.carProcents) * lapLength < kCloseDistance;
    });
    report.placeChanges += lastPlace != 0 && lastPlace != player.carPosition;
    lastPlace = player.carPosition;
    // With two laps, 2.5 gives (2.5 - 1) / 2 * 4 = 3, the last quarter. Later looks overwrite the
    // slot, so it ends with the place last seen there; the clamp keeps values before the line or
    // past the finish inside the array.
    const int quarter = static_cast<int>((player.carProcents - 1) / laps * 4);
    report.placeByQuarter.at(std::clamp(quarter, 0, 3)) = lastPlace;
}

RaceReport Marshal::Report() {
    const double playerEnd = player.finishTime.value_or(Time::Now());
    // A rival still out does not lower this, so with none home the margin runs to the present
    // moment. Player at 62 and best rival at 60 give -2.
    double bestRivalEnd = Time::Now();
    for (const Watched& car : cars) {
        if (car.tracker != &player)
            bestRivalEnd = std::min(bestRivalEnd, car.tracker->finishTime.value_or(bestRivalEnd));
        if (!car.tracker->finishTime) NoteMishap("unfinished", *car.tracker);
    }
    report.place = player.carPosition;
    report.seconds = static_cast<float>(playerEnd - start);
    report.margin = static_cast<float>(bestRivalEnd - playerEnd);
    report.closeShare = static_cast<float>(closeLooks) / static_cast<float>(std::max(looks, 1));
    report.unfinishedCars = static_cast<int>(cars.size() - Finished());
    report.carLaps = static_cast<int>(cars.size()) * laps;
    // Cuts the text at 159 characters; the last byte stays zero from the initialiser and ends it.
    mishaps.copy(report.mishaps.data(), report.mishaps.size() - 1);
    return report;
}

}  // namespace

std::string ModeLevel::Name() const {
    std::string name = fmt::format("{}_{}_{}", mode, index + 1, track);
    std::erase(name, ' ');
    return name;
}

std::vector<ModeLevel> EveryLevel() {
    std::vector<ModeLevel> levels;
    for (const JsonAsset& mode : JsonAsset::Load("config/game_modes.json").Items("gameModes")) {
        int index = 0;
        for (const JsonAsset& level : mode.Items("levels"))
            levels.push_back(
                {mode["gameModeName"].As<std::string>(), index++, level["sceneName"].As<std::string>()});
    }
    return levels;
}

RaceReport RunTrial(const RaceTrial& trial) {
    Game game =
        Game::InRace(trial.level.mode, trial.level.index,
                     {.portrait = trial.portrait, .seed = trial.seed, .edit = [&](SavingsForSDKs& record) {
                          record.difficulty = trial.difficulty;
                      }});
    game.frameSeconds = trial.frameSeconds;
    Autopilot player(game);
    player.steers = trial.steers;
    player.DriveUntil([] { return Find<DriversController>()->playerPosition->raceStarted; });

    Marshal marshal;
    // A player that steers waits for the whole field; otherwise the first car home ends the trial.
    while (!marshal.TimeIsUp() && (trial.steers ? !marshal.AllFinished() : marshal.Finished() == 0)) {
        player.Steer();
        game.Step();
        marshal.Look();
        // The result screen would leave the track before the rest of the field is home.
        auto* results = Find<NewGameOverUI>();
        if (results && !Find<RaceController>()) results->Object().SetActive(false);
    }
    game.Wait(0.2f);  // The standings are brought up to date ten times a second.
    return marshal.Report();
}

}  // namespace skidline::test
