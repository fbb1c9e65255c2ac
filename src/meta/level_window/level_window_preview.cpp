#include "core/data_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "meta/level_window/level_window.h"
#include "support/layers.h"
#include "vehicle/car_customization.h"
#include "vehicle/drift_controller.h"
#include "vehicle/feedback/car_engine_sound.h"

namespace skidline {
namespace {

constexpr float kSpeedPerDraggedPixel = -0.7f;  ///< Degrees a second.
constexpr float kSpeedAfterDrag = 2;

}  // namespace

void LevelWindow::InitUICar() {
    SceneObject& stand = *carForUISpawnPoint;
    for (const auto& earlier : stand.Children()) Destroy(*earlier);

    const Ref config = gameData->carsDatabase.Find(currentCarInShop->id);
    SceneObject& car = Instantiate(config->Object().Origin(), stand.Position(), stand.Rotation(), &stand);
    car.Require<CarEngineSound>().SetEnabled(false);
    car.Require<DriftController>().SetEnabled(false);
    for (RigidBody* body : car.GetAllInChildren<RigidBody>(Include::Inactive)) {
        body->isKinematic = true;
        body->interpolate = false;
    }
    uiCar = car.Require<CarCustomization>();
    InitUICarPart();
}

void LevelWindow::InitUICarPart() {
    uiCar->Initialize(Faction::Player);
    uiCar->Object().SetLayerRecursively(Layers::kInterface);
}

void LevelWindow::StartRotatingCarUI() {
    StartSequence(FollowDrag());
}

Sequence LevelWindow::TurnCar() {
    for (;;) {
        const Quat turn = AngleAxis(directionTouch * Time::Delta(), kUp);
        carForUISpawnPoint->SetLocalRotation(glm::normalize(carForUISpawnPoint->LocalRotation() * turn));
        co_await NextFrame();
    }
}

Sequence LevelWindow::FollowDrag() {
    for (bool lifted = false; !lifted;) {
        const std::vector<Touch>& touches = Input::Current().Touches();
        for (const Touch& touch : touches) {
            theTouch = touches.front();
            if (theTouch.phase == Touch::Phase::Moved) {
                directionTouch = kSpeedPerDraggedPixel * touch.delta.x;
            } else if (theTouch.phase == Touch::Phase::Stationary) {
                directionTouch = 0;
            } else if (theTouch.phase == Touch::Phase::Ended) {
                directionTouch = kSpeedAfterDrag;
                lifted = true;
            }
        }
        co_await NextFrame();
    }
}

}  // namespace skidline
