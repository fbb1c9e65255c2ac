/*
 * Makes random ids, finds cars in a database and merges the exported car table into the
 * prototypes, matching rows to cars by object name and not by id.
 */
#include "core/config/car_config.h"

#include <random>

#include "engine/base/dice.h"
#include "engine/scene/scene_object.h"
#include "support/lists.h"
#include "support/record_json.h"

namespace skidline {

std::string NewUuid() {
    // Not the game's dice: building a car must not change how a seeded game plays.
    static Dice dice(std::uint64_t{std::random_device()()} << 32 | std::random_device()());
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (char& place : uuid) {
        // The "4" and the hyphens stay, marking a version 4 UUID. The upper bound is exclusive, so
        // "y" becomes 8, 9, a or b, as the variant bits demand.
        if (place == 'x' || place == 'y')
            place = kDigits[place == 'x' ? dice.Range(0, 16) : dice.Range(8, 12)];
    }
    return uuid;
}

CarConfig* CarsDatabase::Find(std::string_view id) const {
    return FindEntry(carsConfigs, &CarConfig::id, id);
}

CarConfig* CarsDatabase::FirstDefault() const {
    return FindEntry(
        carsConfigs, [](const auto& car) { return car->carSettings.isDefault; }, true);
}

void CarsDatabase::ListOfCarSettings() {
    carsSettings.clear();
    for (const CarDataExported& row : json.carsDatabaseJSON) {
        // A row without a car is skipped, and a car without a row keeps its name but is left out
        // of `carsSettings`.
        const auto car = FindEntry(
            carsConfigs, [](const auto& each) { return each->Object().name; }, row.carTechName);
        if (!car) continue;
        car->carSettings.carNarrativeName = row.carNarrativeName;
        // Copies the settings, so the name must be set before this.
        carsSettings.push_back({car, car->carSettings});
    }
}

void CarDataExported::Describe(RecordFields& field) {
    field("carTechName", carTechName);
    field("carNarrativeName", carNarrativeName);
    field("carStartRating", carStartRating);
    field("isDefault", isDefault);
}

void CarDataFromJson::Describe(RecordFields& field) {
    field("carsDatabaseJSON", carsDatabaseJSON);
}

}  // namespace skidline
