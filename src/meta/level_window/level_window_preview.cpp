/*
 * Puts the car on its stand, keeps the stand turning and lets a finger steer it. The drag and the
 * turning loop run as separate sequences that meet in `directionTouch`: one sets the speed, the
 * other applies it each frame.
 */
#include "core/data_controller.h"
#include "engine/scene/time.h"
#include "meta/level_window/level_window.h"
#include "meta/preview_car.h"
#include "vehicle/car_customization.h"

namespace skidline {
namespace {

// The minus sign turns the stand against the drag: 10 pixels in a frame give -7 degrees a second.
constexpr float kSpeedPerDraggedPixel = -0.7f;  ///< Degrees a second.
constexpr float kSpeedAfterDrag = 2;

}  // namespace

void LevelWindow::InitUICar() {
    SceneObject& stand = *carForUISpawnPoint;
    for (const auto& earlier : stand.Children()) Destroy(*earlier);

    const Ref config = gameData->carsDatabase.Find(currentCarInShop->id);
    uiCar = CreatePreviewCar(*config, stand);
    InitUICarPart();
}

void LevelWindow::InitUICarPart() {
    FitPreviewCar(*uiCar);
}

void LevelWindow::StartRotatingCarUI() {
    StartSequence(FollowDrag());
}

Sequence LevelWindow::TurnCar() {
    for (;;) {
        const Quat turn = AngleAxis(directionTouch * Time::Delta(), kUp);
        // Scaled by frame time, so 75 degrees a second over 0.02 seconds is 1.5 degrees.
        // Normalizing stops rounding errors from building up over many frames.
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
                // The slow turn stays until another drag changes it.
                directionTouch = kSpeedAfterDrag;
                lifted = true;
            }
        }
        co_await NextFrame();
    }
}

}  // namespace skidline
