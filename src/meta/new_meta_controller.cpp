/*
 * Prepares the meta scene on start, then passes the windows' requests on to `DataController`.
 * `OnStart` must have run before any other method, since it sets the `gameData` they all use.
 * Choosing a game mode does more than forward: it also loads a scene and reports to analytics.
 */
#include "meta/new_meta_controller.h"

#include "core/data_controller.h"
#include "core/platform_communication.h"
#include "core/scenes_controller.h"
#include "engine/scene/find.h"
#include "meta/level_window/level_window.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/audio/music_controller.h"

namespace skidline {
namespace {

constexpr int kChampionshipLevelOnEntry = 5;
constexpr int kRaceCountToAskForRating = 6;

}  // namespace

void NewMetaController::OnStart() {
    gameData = DataController::instance;
    gameData->ChooseLevelInTournament(kChampionshipLevelOnEntry);
    // The tournament level is chosen before this, so the window opens with the choice already
    // made.
    Ref(Find<LevelWindow>())->OpenWindowButton();
    adsController = Find<AdsController>();
    Ref(Find<MusicController>())->MainMenuMusic();
    // An exact match, so the request is made on each entry while the count is 6, and not at 5 or
    // 7.
    if (gameData->savingsData.raceCount == kRaceCountToAskForRating)
        PlatformCommunication::RequestGameRating();
    PlatformCommunication::GameplayStop();
}

void NewMetaController::ChooseGameMode(std::string_view gameModeName) {
    // Has to come first: the level config below and the mode name in the report are both read from
    // the current mode.
    gameData->ChooseGameMode(gameModeName);
    const std::string& track = gameData->GetCurrentGameModeLevelConfig().sceneName;
    ScenesController::LoadGameModeScene(track);

    const SavingsForSDKs& record = gameData->savingsData;
    const auto car = gameData->GetCurrentCar();
    AnalyticEventController::LevelStart(track, record.raceCount, NameOf(record.difficulty), car->Rating(),
                                        car->carTechName, gameData->CurrentGameMode->gameModeName);
}

void NewMetaController::ChooseCarPart(std::string_view carPartId) {
    gameData->ChooseCarPart(carPartId);
}

void NewMetaController::BuyCarPart(std::string_view carPartId) {
    // Shares `OpenCarPart` with `BuyCarPartForAds`; only the flag differs, true here and false
    // there.
    gameData->OpenCarPart(carPartId, true);
}

void NewMetaController::ChooseCar(std::string_view carId) {
    gameData->ChooseCar(carId);
}

bool NewMetaController::BuyImproovement(int imprType) {
    // The number is passed on unconverted, and the hub's answer is returned as it is.
    return gameData->BuyImpr(imprType);
}

void NewMetaController::IncreaseCarLevel() {
    gameData->IncreaseCarLevel();
}

void NewMetaController::AddGearsForAds(int amount) {
    gameData->AddGears(amount);
}

void NewMetaController::StartChampionship(int championshipNumber) {
    // Only records the choice; no scene is loaded here. The same goes for `StartTournament`.
    gameData->ChooseChampionship(championshipNumber);
}

void NewMetaController::StartTournament(int tournamentNumber) {
    gameData->ChooseTournament(tournamentNumber);
}

void NewMetaController::ChooseLevel(int levelNumber) {
    // The same call that `OnStart` makes with 5, so it replaces the level chosen on entry.
    gameData->ChooseLevelInTournament(levelNumber);
}

void NewMetaController::BuyCarForGears(std::string_view carId) {
    gameData->BuyCarForGears(carId);
}

void NewMetaController::BuyCarForTemplates(std::string_view carId) {
    gameData->BuyCarForTemplates(carId);
}

void NewMetaController::BuyCarForMoney(std::string_view carId) {
    gameData->BuyCarForMoney(carId);
}

void NewMetaController::BuyCarForDiamonds(std::string_view carId) {
    gameData->BuyCarForDiamonds(carId);
}

void NewMetaController::ReceiveMoneyForAds() {
    gameData->AddMoneyForAds();
}

void NewMetaController::IncreaseMoneyForAdsRang() {
    gameData->IncreaseMoneyForAdsRang();
}

void NewMetaController::ReceiveTemplatesForAds(CarData& car) {
    // The car is passed by mutable reference, so the hub works on the caller's own object and not
    // on a copy.
    gameData->AddTemplatesForAds(car);
}

void NewMetaController::IncreaseBlueprintsForAdsRang(CarData& car) {
    gameData->IncreaseBlueprintsForAdsRang(car);
}

void NewMetaController::BuyCarPartForAds(std::string_view carPartId) {
    gameData->OpenCarPart(carPartId, false);
}

}  // namespace skidline
