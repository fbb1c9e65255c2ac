#pragma once

#include <vector>

#include "core/config/text_asset.h"
#include "engine/scene/component.h"

// Each table's `ReadDataFromJson` fills it from its `dataJSON`, and throws a `FatalError` if that is
// malformed.
namespace skidline {

class RecordFields;

struct CarPricesSettings {
    int carNumber = 0;
    int price = 0;  ///< Gears.

    void Describe(RecordFields& field);
};

struct CarPricesConfig {
    std::vector<CarPricesSettings> carPrices;

    void Describe(RecordFields& field);
};

/// Row n prices the (n + 1)th car that `DataController::OpenCar` gives.
struct CarPrices {
    TextAsset dataJSON;
    CarPricesConfig root;

    void ReadDataFromJson();
};

struct LevelOfImprovement {
    int level = 0;
    int price = 0;  ///< Money.

    void Describe(RecordFields& field);
};

/// Entry n of a table is the step from upgrade level n to n + 1.
struct CarImp {
    std::vector<LevelOfImprovement> imprPrices;  ///< The import copies it into the other three.
    std::vector<LevelOfImprovement> levelOfEngine;
    std::vector<LevelOfImprovement> levelOfControl;
    std::vector<LevelOfImprovement> levelOfNitro;

    void Describe(RecordFields& field);
};

struct PlayerImproovments {
    TextAsset dataJSON;
    int maxCarRang = 100;  ///< The highest car level.
    CarImp root;

    void ReadDataFromJson();
};

/// Entry 0 is what one rewarded ad pays; the length bounds the track's step.
struct CurrenciesForAdsForJSON {
    std::vector<int> moneyForAds;
    std::vector<int> templatesForAds;

    void Describe(RecordFields& field);
};

class CurrenciesForAdsConfig : public Component {
public:
    TextAsset dataJSON;
    CurrenciesForAdsForJSON currenciesLevels;

    void ReadDataFromJson();
};

}  // namespace skidline
