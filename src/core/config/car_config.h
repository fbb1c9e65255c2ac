#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/car_settings.h"
#include "core/config/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skidline {

/// A random UUID in its hyphenated form: the id of a car or part that was given none.
std::string NewUuid();

/// Marks a car's template. `Object().name` is the car's technical name, `Object().Origin()` its template.
class CarConfig : public Component {
public:
    std::string id = NewUuid();
    Sprite carIcon;
    CarSettings carSettings;  ///< Set on the prototype only, from the car table.
};

struct CarSettingsConfig {
    Ref<CarConfig> carPrefab;
    CarSettings carSetting;
};

struct CarDataExported {
    std::string carTechName;
    std::string carNarrativeName;
    int carStartRating = 0;
    int isDefault = 0;

    void Describe(RecordFields& field);
};

struct CarDataFromJson {
    std::vector<CarDataExported> carsDatabaseJSON;

    void Describe(RecordFields& field);
};

/// A list of cars: the game's, or the opponents' of one level type.
struct CarsDatabase {
    TextAsset dataJSON;
    CarDataFromJson json;
    std::vector<Ref<CarConfig>> carsConfigs;  ///< Prototypes, in display order.
    std::vector<CarSettingsConfig> carsSettings;

    /// Null when no car has that id.
    CarConfig* Find(std::string_view id) const;
    CarConfig* FirstDefault() const;

    /// Gives the cars the display names in `json`, and rebuilds `carsSettings`.
    void ListOfCarSettings();
};

}  // namespace skidline
