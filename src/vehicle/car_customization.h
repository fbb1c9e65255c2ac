#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/scene/scene_object.h"
#include "vehicle/faction.h"

namespace skidline {

class DataController;

/// Fits its car with wheel, hood and roof models.
class CarCustomization : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Objects wheelsSpawnPositions;  ///< Whatever hangs below these is replaced by each fitting.
    Objects capotCarPartSpawnPositions;
    Objects roofCarPartSpawnPositions;

    Objects wheelsInstances;  ///< The models of the last fitting.
    Objects capotCarPartsInstances;
    Objects roofCarPartsInstances;

    /// The player's chosen parts, or the default ones for an opponent; a neutral car stays as it is.
    void Initialize(Faction carFraction);
    /// An empty or unknown id stands for the default part of its type.
    void SetupDriver(const std::string& wheelId, const std::string& capotCarPartId,
                     const std::string& roofCarPartId);
    static void InstantiateCarParts(const Template& part, const Objects& spawnPoints, Objects& instances);

private:
    const Template& PartOrDefault(const std::string& id, CarPartObjectType type) const;

    Ref<DataController> gameData;
};

}  // namespace skidline
