/*
 * Finds the next car by the order of the saved list, and its price by the number of cars opened so
 * far, so the two lookups do not depend on each other.
 */
#include "race/result/gear_car_track.h"

#include "core/data_controller.h"
#include "support/lists.h"

namespace skidline {

std::shared_ptr<CarData> NextCarForGears(const DataController& hub) {
    for (const std::shared_ptr<CarData>& car : hub.savingsData.carsData) {
        if (!car->IsOwned() && !car->carSettingsData.isDefault) return car;
    }
    return nullptr;
}

std::optional<int> NextGearPrice(const DataController& hub) {
    const CarPricesSettings* row = ItemAt(hub.carPrices.root.carPrices, hub.savingsData.openedCars);
    return row ? std::optional(row->price) : std::nullopt;
}

}  // namespace skidline
