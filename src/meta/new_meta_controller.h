#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace skidline {

class AdsController;
class DataController;
struct CarData;

/// Sets the meta scene up, and fronts `DataController` for its windows. It adds no checks of its own.
class NewMetaController : public Component {
public:
    void ChooseCarPart(std::string_view carPartId);
    void BuyCarPart(std::string_view carPartId);
    void ChooseCar(std::string_view carId);
    /// Takes a `DataController::ImprType`; false when refused.
    bool BuyImproovement(int imprType);
    void IncreaseCarLevel();
    void AddGearsForAds(int amount);
    void StartChampionship(int championshipNumber);
    void StartTournament(int tournamentNumber);
    void ChooseLevel(int levelNumber);
    void BuyCarForGears(std::string_view carId);
    void BuyCarForTemplates(std::string_view carId);
    void BuyCarForMoney(std::string_view carId);
    void BuyCarForDiamonds(std::string_view carId);
    void ReceiveMoneyForAds();
    void IncreaseMoneyForAdsRang();
    void ReceiveTemplatesForAds(CarData& car);
    void IncreaseBlueprintsForAdsRang(CarData& car);
    void BuyCarPartForAds(std::string_view carPartId);
    /// Leaves for that mode's current track, and reports the start.
    void ChooseGameMode(std::string_view gameModeName);

private:
    void OnStart() override;

    Ref<DataController> gameData;
    Ref<AdsController> adsController;
};

}  // namespace skidline
