/*
 * Finds parts by id or type and sorts them; `FirstDefault` takes the first match, so with several
 * defaults of a type the list's order decides.
 */
#include "core/config/car_part.h"

#include "engine/scene/scene_object.h"
#include "support/lists.h"

namespace skidline {

CarPart* CarPartsDatabase::Find(std::string_view id) const {
    return FindEntry(carParts, &CarPart::id, id);
}

CarPart* CarPartsDatabase::FirstDefault(CarPartObjectType type) const {
    for (CarPart* part : carParts) {
        if (part->carPartType == type && part->defaultCarPart) return part;
    }
    return nullptr;
}

void CarPartsDatabase::SortCarParts() {
    std::ranges::stable_sort(carParts, [](const CarPart* a, const CarPart* b) {
        // Types run from the highest enum value down, while names within a type ascend.
        if (a->carPartType != b->carPartType) return a->carPartType > b->carPartType;
        return a->Object().name < b->Object().name;
    });
}

}  // namespace skidline
