/*
 * Builds a show car in two calls. CreatePreviewCar instantiates the config's origin under a stand
 * and stills it; FitPreviewCar then initializes the customization that the first call returned.
 */
#include "meta/preview_car.h"

#include "core/config/car_config.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "support/layers.h"
#include "vehicle/car_customization.h"
#include "vehicle/drift_controller.h"
#include "vehicle/feedback/car_engine_sound.h"

namespace skidline {

CarCustomization& CreatePreviewCar(const CarConfig& config, SceneObject& stand) {
    SceneObject& car = Instantiate(config.Object().Origin(), stand.Position(), stand.Rotation(), &stand);
    car.Require<CarEngineSound>().SetEnabled(false);
    car.Require<DriftController>().SetEnabled(false);
    // Inactive children are included, so a body that is switched on later is kinematic too.
    for (RigidBody* body : car.GetAllInChildren<RigidBody>(Include::Inactive)) {
        body->isKinematic = true;
        body->interpolate = false;
    }
    return car.Require<CarCustomization>();
}

void FitPreviewCar(CarCustomization& car) {
    car.Initialize(Faction::Player);
    car.Object().SetLayerRecursively(Layers::kInterface);
}

}  // namespace skidline
