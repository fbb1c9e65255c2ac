#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/car_config.h"
#include "core/enums.h"
#include "engine/render/mesh_renderer.h"

namespace skidline {

/// Marks the template of a wheel, hood or roof. The part table sets all but id and icon, on the prototype.
class CarPart : public Component {
public:
    using CarPartOpeningType = skidline::CarPartOpeningType;

    std::string id = NewUuid();
    CarPartObjectType carPartType = CarPartObjectType::WHEEL;
    Sprite carPartIcon;
    bool defaultCarPart = false;  ///< Worn by opponents, and by the player until another is chosen.
    Material color;
    bool canBuyByAds = false;
    CarPartOpeningType carOpneningType = CarPartOpeningType::LOOTBOX;
    int price = 0;  ///< Money or diamonds, by the opening type.
};

struct CarPartsDatabase {
    std::vector<Ref<CarPart>> carParts;  ///< Prototypes.

    /// Null when no part has that id.
    CarPart* Find(std::string_view id) const;
    CarPart* FirstDefault(CarPartObjectType type) const;

    /// Roofs, then hoods, then wheels; each group by template name.
    void SortCarParts();
};

// The earlier form of the part list, which nothing reads.

enum class CarPartStatus { LOCKED, IN_OPENING, OPENED, SKIPPED };

struct CarPartSettingsOLD {
    Template carPart;
};

struct CarPartDataOLD {
    bool isOpen = false;
    int openingProcent = 0;
    CarPartStatus carPartStatus = CarPartStatus::LOCKED;
    std::string carPartHash;
};

struct CustomCarPartOLD {
    CarPartSettingsOLD partSettings;
    CarPartDataOLD partData;
};

struct CarPartsDatabaseOLD {
    std::vector<CustomCarPartOLD> partsShapes;
};

}  // namespace skidline
