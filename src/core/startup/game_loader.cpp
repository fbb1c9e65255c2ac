/*
 * Reports the first loading step once, then has the data hub load the record and waits for its
 * event. That event leads to `GetLoad`, which picks the first scene.
 */
#include "core/startup/game_loader.h"

#include "core/data_controller.h"
#include "core/scenes_controller.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "services/analytics/analytic_event_controller.h"

namespace skidline {
namespace {

/// Both the analytics step and the preference that says it was sent.
constexpr std::string_view kFirstStep = "1_StartLoading";

}  // namespace

void GameLoader::OnStart() {
    auto& preferences = Provided<Preferences>();
    // The key's presence is the marker, so later launches skip the step.
    if (!preferences.HasKey(kFirstStep)) {
        preferences.SetString(kFirstStep, kFirstStep);
        AnalyticEventController::LoadingInfo(kFirstStep);
    }
    if (adsAnalyticController) Instantiate(adsAnalyticController);
    // Subscribed before `Initialize`, so that a load that finishes within that call is still
    // heard.
    DataController::OnDataLoaded.Subscribe(this, &GameLoader::GetLoad);
    DataController::instance->Initialize();
}

void GameLoader::OnDisable() {
    DataController::OnDataLoaded.Unsubscribe(this);
}

void GameLoader::GetLoad() {
    DataController& hub = *DataController::instance;
    if (hub.isFirstRace) {
        // The level config depends on these choices, so they come before the scene is looked up.
        hub.ChooseChampionship(0);
        hub.ChooseTournament(0);
        hub.ChooseGameMode(hub.gameModes.at(0).gameModeName);
        ScenesController::LoadGameModeScene(hub.GetCurrentGameModeLevelConfig().sceneName);
        hub.isFirstRace = false;
    } else {
        ScenesController::LoadMetaScene();
    }
    if (hub.savingsData.raceCount == 1) AnalyticEventController::LoadingInfo("4_GetLoad");
}

}  // namespace skidline
