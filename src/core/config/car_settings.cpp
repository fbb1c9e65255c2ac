/*
 * Pairs each car setting with its JSON key, which is how `FromAsset` fills the record from an
 * entry's `carSettings`.
 */
#include "core/config/car_settings.h"

#include "support/record_json.h"

namespace skidline {

void CarSettings::Describe(RecordFields& field) {
    field("carNarrativeName", carNarrativeName);
    field("isDefault", isDefault);
    field("carPrice", carPrice);
    field("carPriceTemplate", carPriceTemplate);
    field("maxRang", maxRang);
    field("carOpeningType", carOpeningType);
}

}  // namespace skidline
