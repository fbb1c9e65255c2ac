#pragma once

#include <string>

namespace skidline {

class RecordFields;

/// What a car is called, what it costs and how it is opened.
struct CarSettings {
    enum class CarOpeningType { Templates, Money, Diamonds };

    std::string carNarrativeName;  ///< Shown to the player.
    bool isDefault = false;        ///< A starting car, always owned.
    int carPrice = 100;            ///< Money, diamonds or gears, by the opening type.
    int carPriceTemplate = 100;    ///< Blueprints needed.
    int maxRang = 1;               ///< 1 to 9; selects the rating bonus.
    CarOpeningType carOpeningType = CarOpeningType::Templates;

    void Describe(RecordFields& field);
};

}  // namespace skidline
