/*
 * Hangs part models on a car's spawn points. `Initialize` chooses the ids by faction and passes
 * them to `SetupDriver`, which resolves each id to a template and lets `InstantiateCarParts`
 * replace what is at the points for that part.
 */
#include "vehicle/car_customization.h"

#include <stdexcept>

#include "core/data_controller.h"

namespace skidline {

void CarCustomization::Initialize(Faction carFraction) {
    gameData = DataController::instance;
    if (carFraction == Faction::Enemy) {
        SetupDriver(gameData->GetDefaultCarPart(CarPartObjectType::WHEEL),
                    gameData->GetDefaultCarPart(CarPartObjectType::CAPOT),
                    gameData->GetDefaultCarPart(CarPartObjectType::ROOF));
    } else if (carFraction == Faction::Player) {
        const auto& chosen = gameData->savingsData.playerCustomization;
        SetupDriver(chosen.wheelId, chosen.capotCarPartId, chosen.roofCarPartId);
    }
}

void CarCustomization::SetupDriver(const std::string& wheelId, const std::string& capotCarPartId,
                                   const std::string& roofCarPartId) {
    // Set here as well because this method can be called without `Initialize`, and `PartOrDefault`
    // reads it.
    gameData = DataController::instance;
    InstantiateCarParts(PartOrDefault(wheelId, CarPartObjectType::WHEEL), wheelsSpawnPositions,
                        wheelsInstances);
    InstantiateCarParts(PartOrDefault(capotCarPartId, CarPartObjectType::CAPOT), capotCarPartSpawnPositions,
                        capotCarPartsInstances);
    InstantiateCarParts(PartOrDefault(roofCarPartId, CarPartObjectType::ROOF), roofCarPartSpawnPositions,
                        roofCarPartsInstances);
}

const Template& CarCustomization::PartOrDefault(const std::string& id, CarPartObjectType type) const {
    const CarPartsDatabase& parts = gameData->carPartsDatabase;
    const CarPart* part = parts.Find(id);
    if (!part) part = parts.FirstDefault(type);
    // Thrown before `InstantiateCarParts` starts on this type, so its old models stay, while types
    // handled earlier in `SetupDriver` already have their new ones.
    if (!part) throw std::runtime_error("no default car part of type " + std::string(NameOf(type)));
    return part->Object().Origin();
}

void CarCustomization::InstantiateCarParts(const Template& part, const Objects& spawnPoints,
                                           Objects& instances) {
    instances.clear();
    for (SceneObject* point : spawnPoints) {
        // A skipped point adds no entry, so `instances` may not line up with `spawnPoints`: four
        // points with one gone give three models.
        if (!point) continue;  // It went with a panel that fell off.
        for (const auto& earlier : point->Children()) Destroy(*earlier);
        instances.emplace_back(Instantiate(part, point->Position(), point->Rotation(), point));
    }
}

}  // namespace skidline
