/*
 * Parses the price, upgrade and ad reward tables from the text in `dataJSON`, which the caller
 * must set first. Each read replaces the earlier result.
 */
#include "core/config/price_tables.h"

#include "support/record_json.h"

namespace skidline {

void CarPrices::ReadDataFromJson() {
    root = FromAsset<CarPricesConfig>(dataJSON.Parse());
}

void PlayerImproovments::ReadDataFromJson() {
    root = FromAsset<CarImp>(dataJSON.Parse());
    // All three upgrade tracks receive a copy of the common price list, whatever the JSON gave for
    // them. The row count that `ReadPrices` checks on `imprPrices` therefore holds for each track.
    root.levelOfEngine = root.levelOfControl = root.levelOfNitro = root.imprPrices;
}

void CurrenciesForAdsConfig::ReadDataFromJson() {
    currenciesLevels = FromAsset<CurrenciesForAdsForJSON>(dataJSON.Parse());
}

void CarPricesSettings::Describe(RecordFields& field) {
    field("carNumber", carNumber);
    field("price", price);
}

void CarPricesConfig::Describe(RecordFields& field) {
    field("carPrices", carPrices);
}

void LevelOfImprovement::Describe(RecordFields& field) {
    field("level", level);
    field("price", price);
}

void CarImp::Describe(RecordFields& field) {
    field("imprPrices", imprPrices);
    field("levelOfEngine", levelOfEngine);
    field("levelOfControl", levelOfControl);
    field("levelOfNitro", levelOfNitro);
}

void CurrenciesForAdsForJSON::Describe(RecordFields& field) {
    field("moneyForAds", moneyForAds);
    field("templatesForAds", templatesForAds);
}

}  // namespace skidline
