/*
 * Picks the car parts for a chain of daily rewards and converts the list to and from ids for
 * storage.
 */
#include "rewards/daily/daily_parts.h"

#include "core/data_controller.h"

namespace skidline {

const CarPart* ChooseDailyPart(ChosenParts& chosen, size_t index) {
    const DataController& hub = *DataController::instance;
    if (index < chosen.size()) return hub.carPartsDatabase.Find(chosen[index]->id);

    for (const auto& entry : hub.savingsData.carPartsData) {
        if (entry->IsOwned() || std::ranges::find(chosen, entry) != chosen.end()) continue;
        const CarPart* part = hub.carPartsDatabase.Find(entry->id);
        if (!part || part->carOpneningType != CarPartOpeningType::DAILY_REWARD) continue;
        // Appended at the end whatever the index, so indexes should be asked for in order: with
        // one part chosen, index 3 would still fill position 1.
        chosen.push_back(entry);
        return part;
    }
    return nullptr;
}

std::vector<std::string> IdsOf(const ChosenParts& parts) {
    std::vector<std::string> ids;
    for (const auto& part : parts) ids.push_back(part->id);
    return ids;
}

ChosenParts PartsWithIds(const std::vector<std::string>& ids) {
    ChosenParts parts;
    for (const std::string& id : ids) {
        // A skipped id leaves no gap: if the second of three is unknown, the third part moves to
        // index 1.
        if (auto part = DataController::instance->savingsData.FindCarPart(id))
            parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace skidline
