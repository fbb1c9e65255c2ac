#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skidline {

class CarInRaceController;
class DriftController;
class FollowCamera;

/// Follows the player's car with one camera on the ground and another in the air, and widens both in a boost.
class PlayerCameraSwitcher : public Component {
public:
    Ref<FollowCamera> verticalCameraPlayerOnGround, verticalCameraPlayerInAir;
    Ref<FollowCamera> horizontalCameraPlayerOnGround, horizontalCameraPlayerInAir;

    /// The pair in use, chosen by the screen's orientation.
    Ref<FollowCamera> cameraPlayerOnGround, cameraPlayerInAir;
    bool initialized = false;

    /// Finds the player's car and follows it. May be called again, as after a change of car.
    bool Initialize();

private:
    void ChoosePair();
    Sequence CameraLoop();
    void ChooseCamera();
    void FollowBoost();
    void TweenFieldsOfView(float end);

    Ref<DriftController> player;
    Ref<CarInRaceController> playerInRace;
    float startFieldOfView = 0;
    bool widened = false;
    Tween cameraTweenOnGround, cameraTweenInAir;
};

}  // namespace skidline
