/*
 * Handles owning, choosing and upgrading cars, and fitting and unlocking their parts. Ids are
 * looked up first, so an unknown one leaves ownership and balances alone. Purchases of cars at
 * their own price go through `TryBuy`, which checks, charges and marks the car as owned in one
 * place, while `OpenCar` charges by the number of cars opened so far. Ownership is stored as an
 * `openingProcent` of `kOwnedProcent`, for cars and parts alike.
 */
#include <array>

#include "core/data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/lists.h"
#include "support/saturating.h"

namespace skidline {
namespace {

// Pairs a car's level field with the price list that belongs to it. The member pointers let
// `BuyImpr` treat the three upgrades with the same code.
struct Upgrade {
    int CarData::*level;
    std::vector<LevelOfImprovement> CarImp::*prices;
};

/// In the order of `ImprType`.
constexpr std::array<Upgrade, 3> kUpgrades{{
    {&CarData::engineLevel, &CarImp::levelOfEngine},
    {&CarData::nitroLevel, &CarImp::levelOfNitro},
    {&CarData::handlingLevel, &CarImp::levelOfControl},
}};

// Negates in 64 bits, because the lowest `int` has no positive counterpart in 32. The balance is
// not compared with the price here: callers that must refuse a purchase do so beforehand.
void Charge(int& balance, int price) {
    AddSaturating(balance, -std::int64_t{price});
}

std::shared_ptr<CarData> KnownCar(const SavingsForSDKs& record, std::string_view carId) {
    auto car = record.FindCar(carId);
    if (!car) Log::Error("There is no car with the id \"{}\"", carId);
    return car;
}

const CarPart* KnownPart(const CarPartsDatabase& parts, std::string_view carPartId) {
    const CarPart* part = parts.Find(carPartId);
    if (!part) Log::Error("There is no car part with the id \"{}\"", carPartId);
    return part;
}

// Tests everything before it changes anything, so a refusal leaves car and balance untouched. A
// balance equal to the price suffices: 100 against 100 buys the car and leaves 0. The caller
// decides which currency `carPrice` is taken from.
bool TryBuy(CarData& car, int& balance) {
    if (car.IsOwned() || balance < car.carSettingsData.carPrice) return false;
    Charge(balance, car.carSettingsData.carPrice);
    car.openingProcent = kOwnedProcent;
    return true;
}

}  // namespace

void DataController::ChooseCar(std::string_view carId) {
    savingsData.currentCar = carId;
    Save();
}

std::shared_ptr<CarData> DataController::GetCurrentCar() {
    // A reference into the record, so the fallback below is stored by the `Save` that follows.
    std::string& chosen = savingsData.currentCar;
    if (chosen.empty() || chosen == "0" || !carsDatabase.Find(chosen)) {
        // Without a default car in the configuration the old choice stays, and the lookup at the
        // end may then return null.
        if (const CarConfig* fallback = carsDatabase.FirstDefault()) chosen = fallback->id;
    }
    Save();
    return savingsData.FindCar(chosen);
}

void DataController::OpenCar(std::string_view carId) {
    const auto car = KnownCar(savingsData, carId);
    if (!car) return;
    car->openingProcent = kOwnedProcent;
    savingsData.currentCar = car->id;
    // The count is read before it is raised: the first car pays row 0, the third row 2. Once the
    // table has run out, the car costs nothing.
    if (const auto* row = ItemAt(carPrices.root.carPrices, savingsData.openedCars))
        Charge(savingsData.gears, row->price);
    AddSaturating(savingsData.openedCars, 1);
    Save();
    AnalyticEventController::OpenedCar(car->carTechName, savingsData.raceCount, savingsData.openedCars);
}

// Does not look at the car's opening type, raises no event, and saves after a refusal too.
void DataController::BuyCarForGears(std::string_view carId) {
    if (const auto car = KnownCar(savingsData, carId)) TryBuy(*car, savingsData.gears);
    Save();
}

void DataController::BuyCarForMoney(std::string_view carId) {
    BuyCar(carId, savingsData.money, CarSettings::CarOpeningType::Money);
}

void DataController::BuyCarForDiamonds(std::string_view carId) {
    BuyCar(carId, savingsData.diamonds, CarSettings::CarOpeningType::Diamonds);
}

void DataController::BuyCar(std::string_view carId, int& balance, CarSettings::CarOpeningType openingType) {
    const auto car = KnownCar(savingsData, carId);
    // The type must match the currency, since `carPrice` is a bare number: 500 diamonds must not
    // pass for 500 money.
    if (!car || car->carSettingsData.carOpeningType != openingType || !TryBuy(*car, balance)) return;
    DataChangedInvoke();
    Save();
}

void DataController::BuyCarForTemplates(std::string_view carId) {
    const auto car = KnownCar(savingsData, carId);
    if (!car) return;
    if (car->amountOfTemplates >= car->carSettingsData.carPriceTemplate) car->openingProcent = kOwnedProcent;
    ChooseCar(car->id);
}

void DataController::AddTemplatesForCar(int amount, CarData& carData) {
    // The event and the save below happen for an owned car as well.
    if (!carData.IsOwned()) AddSaturating(carData.amountOfTemplates, amount);
    DataChangedInvoke();
    Save();
}

std::shared_ptr<CarData> DataController::GetNextCarForOpen() const {
    std::shared_ptr<CarData> cheapest;
    for (const auto& car : savingsData.carsData) {
        const CarSettings& settings = car->carSettingsData;
        if (settings.carOpeningType != CarSettings::CarOpeningType::Templates) continue;
        if (car->IsOwned() || settings.isDefault) continue;
        // The strict comparison keeps the earlier car on a tie: of prices 50, 30 and 30 the second
        // car wins.
        if (!cheapest || settings.carPriceTemplate < cheapest->carSettingsData.carPriceTemplate)
            cheapest = car;
    }
    return cheapest;
}

void DataController::AddTemplatesForDailyReward(int amount) {
    if (const auto car = GetNextCarForOpen()) AddTemplatesForCar(amount, *car);
}

// The level is also the index of the next price: at level 4 the car pays entry 4 and moves to 5.
// An unknown type, a missing car, a list that has ended, too little money or a level at the car's
// cap all refuse the purchase.
bool DataController::BuyImpr(int imprType) {
    const auto car = savingsData.FindCar(savingsData.currentCar);
    const Upgrade* upgrade = ItemAt(kUpgrades, imprType);
    bool bought = false;
    if (car && upgrade) {
        // A reference into the car, so the increment below changes the record itself.
        int& level = (*car).*upgrade->level;
        const LevelOfImprovement* step = ItemAt(playerImprDatabase.root.*upgrade->prices, level);
        // `step` is null past the end of the list, so it has to be tested before its price is
        // read.
        bought = step && IsEnoughtMoney(step->price) && level < car->GetMaxImprLevel();
        if (bought) {
            Charge(savingsData.money, step->price);
            ++level;
        }
    }
    Save();
    return bought;
}

void DataController::IncreaseCarLevel() {
    const auto car = savingsData.FindCar(savingsData.currentCar);
    // The lowest upgrade decides: with a cap of 5, levels 5, 5 and 4 are not enough. The step
    // costs nothing.
    if (car && std::min({car->engineLevel, car->nitroLevel, car->handlingLevel}) >= car->GetMaxImprLevel() &&
        car->carLevel < playerImprDatabase.maxCarRang) {
        ++car->carLevel;
    }
    Save();
}

void DataController::ChooseCarPart(std::string_view carPartId) {
    const CarPart* part = KnownPart(carPartsDatabase, carPartId);
    if (!part) return;
    PlayerCustomizationConfig& fitted = savingsData.playerCustomization;
    // There is one slot for each type, so the new part replaces the one fitted before.
    switch (part->carPartType) {
        case CarPartObjectType::WHEEL: fitted.wheelId = part->id; break;
        case CarPartObjectType::CAPOT: fitted.capotCarPartId = part->id; break;
        case CarPartObjectType::ROOF: fitted.roofCarPartId = part->id; break;
    }
    Save();
}

void DataController::OpenCarPart(std::string_view carPartId, bool hasPrice) {
    const CarPart* part = KnownPart(carPartsDatabase, carPartId);
    const auto entry = savingsData.FindCarPart(carPartId);
    // Both the configured part and its entry in the record are needed before anything is charged,
    // so nobody pays for a part that cannot be marked as owned.
    if (!part || !entry) return;

    // Parts with an opening type other than diamonds or money are unlocked without a charge.
    if (hasPrice && part->carOpneningType == CarPartOpeningType::DIAMONDS)
        Charge(savingsData.diamonds, part->price);
    if (hasPrice && part->carOpneningType == CarPartOpeningType::MONEY)
        Charge(savingsData.money, part->price);
    entry->openingProcent = kOwnedProcent;
    DataChangedInvoke();
    Save();
    AnalyticEventController::SkinUnlock(NameOf(part->carPartType), part->Object().name, savingsData.raceCount,
                                        true, NameOf(part->carOpneningType));
}

std::string DataController::GetDefaultCarPart(CarPartObjectType carPartType) const {
    const CarPart* part = carPartsDatabase.FirstDefault(carPartType);
    return part ? part->id : "";
}

std::string DataController::GetRandomCarPart(CarPartObjectType carPartType) const {
    std::vector<std::string> ids;
    for (const CarPart* part : carPartsDatabase.carParts) {
        // Takes every part of the type, whether the player owns it or not.
        if (part->carPartType == carPartType) ids.push_back(part->id);
    }
    const std::string id = ids.empty() ? "" : Random().Pick(ids);
    // Covers both a type without parts and a picked part whose id is empty.
    return id.empty() ? GetDefaultCarPart(carPartType) : id;
}

}  // namespace skidline
