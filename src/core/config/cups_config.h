#pragma once

#include <string>
#include <vector>

#include "core/config/csv_config_base.h"

namespace skidline {

class RecordFields;

/// One step of the league. The fields are named as the columns of its table.
struct CupReward {
    int cups = 0;           ///< Needed to reach it.
    int coft_currency = 0;  ///< Money.
    int hard_currency = 0;  ///< Diamonds.
    std::string car;
    std::string customization_item;
    std::string game_mode;  ///< The mode that it unlocks.
    std::string blueprints_for_car;
    std::string amount_of_blueprints;

    void Describe(RecordFields& field);
};

/// The league's steps, in rising order.
class CupsConfig : public CsvConfigBase {
public:
    int defaultCrystalAmount = 100;  ///< Diamonds paid in place of a car that is owned already.
    std::vector<CupReward> cups;

    const std::type_info& RowType() const override;
    void ApplyRows(const std::vector<std::any>& rows) override;
};

}  // namespace skidline
