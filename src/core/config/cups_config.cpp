/*
 * Accepts the league's rows by type and pairs the fields of a step with their JSON keys.
 */
#include "core/config/cups_config.h"

#include "support/record_json.h"

namespace skidline {

const std::type_info& CupsConfig::RowType() const {
    return typeid(CupReward);
}

// Keeps the rows in the order given, without sorting; `ReadLeague` has checked that `cups` rises.
void CupsConfig::ApplyRows(const std::vector<std::any>& rows) {
    cups = RowsOfType<CupReward>(rows, "CupsConfig");
}

void CupReward::Describe(RecordFields& field) {
    field("cups", cups);
    field("coft_currency", coft_currency);
    field("hard_currency", hard_currency);
    field("car", car);
    field("customization_item", customization_item);
    field("game_mode", game_mode);
    field("blueprints_for_car", blueprints_for_car);
    field("amount_of_blueprints", amount_of_blueprints);
}

}  // namespace skidline
