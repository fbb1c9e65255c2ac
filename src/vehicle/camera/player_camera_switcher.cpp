/*
 * Binds a pair of cameras to the player's car, then polls the car every tenth of a second.
 * `Initialize` picks the pair, sets its offsets and targets and starts `CameraLoop`, which gives
 * one camera priority over the other and starts the field of view tweens. `ChoosePair` has to run
 * first, because the other steps work on the pair it stores.
 */
#include "vehicle/camera/player_camera_switcher.h"

#include "core/data_controller.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/find.h"
#include "race/drivers/car_in_race_controller.h"
#include "vehicle/camera/car_local_setting.h"
#include "vehicle/drift_controller.h"
#include "vehicle/player_controller.h"

namespace skidline {
namespace {

constexpr float kCheckSeconds = 0.1f;
constexpr float kAirCameraSetback = 0.02f;
constexpr float kBoostWidening = 1.2f;
constexpr float kWideningSeconds = 1;

}  // namespace

bool PlayerCameraSwitcher::Initialize() {
    ChoosePair();
    const Ref<PlayerController> marker = Find<PlayerController>();
    SceneObject& car = marker->Object();
    player = car.Require<DriftController>();
    playerInRace = car.Require<CarInRaceController>();

    const Vec3 offset = car.Require<CarLocalSetting>().followOffset;
    cameraPlayerOnGround->followOffset.y = cameraPlayerInAir->followOffset.y = offset.y;
    cameraPlayerOnGround->followOffset.z = offset.z;
    // An offset of -6.6 gives -6.62 here, slightly further behind the car.
    cameraPlayerInAir->followOffset.z = offset.z - kAirCameraSetback;
    for (FollowCamera* camera : {cameraPlayerOnGround, cameraPlayerInAir})
        camera->follow = camera->lookAt = car;

    // Read again during a boost, it would make the widened view the normal one.
    if (!initialized) startFieldOfView = cameraPlayerOnGround->fieldOfView;
    StartSequence(CameraLoop());
    initialized = true;
    return true;
}

void PlayerCameraSwitcher::ChoosePair() {
    const bool portrait = DataController::instance->IsVertical;
    cameraPlayerOnGround = portrait ? verticalCameraPlayerOnGround : horizontalCameraPlayerOnGround;
    cameraPlayerInAir = portrait ? verticalCameraPlayerInAir : horizontalCameraPlayerInAir;
    (portrait ? horizontalCameraPlayerOnGround : verticalCameraPlayerOnGround)->Object().SetActive(false);
    (portrait ? horizontalCameraPlayerInAir : verticalCameraPlayerInAir)->Object().SetActive(false);
}

Sequence PlayerCameraSwitcher::CameraLoop() {
    // Ends by itself once `player` no longer refers to a car.
    while (player) {
        ChooseCamera();
        FollowBoost();
        co_await Seconds(kCheckSeconds);
    }
}

void PlayerCameraSwitcher::ChooseCamera() {
    if (playerInRace->carCrashed) {
        // Only `follow` is cleared: the camera keeps its `lookAt` and both keep their priorities.
        // The first check after `carCrashed` is false again restores the target.
        cameraPlayerOnGround->follow = nullptr;
        return;
    }
    if (!cameraPlayerOnGround->follow) cameraPlayerOnGround->follow = player->Object();
    // A car being reset counts as grounded, so the view does not switch to the air camera
    // meanwhile.
    const bool onGround = player->isGrounded || playerInRace->inReset;
    cameraPlayerOnGround->priority = onGround ? 1 : 0;
    cameraPlayerInAir->priority = onGround ? 0 : 1;
}

void PlayerCameraSwitcher::FollowBoost() {
    // `widened` lets each change start its tween once; otherwise every check would restart it. A
    // field of view of 60 widens to 72 and returns when `Boost` is exactly 1.
    if (player->Boost > 1 && !widened) {
        widened = true;
        TweenFieldsOfView(startFieldOfView * kBoostWidening);
    } else if (player->Boost == 1 && widened) {
        widened = false;
        TweenFieldsOfView(startFieldOfView);
    }
}

void PlayerCameraSwitcher::TweenFieldsOfView(float end) {
    // The old tweens must stop first, or two would drive the same field. The new ones start from
    // the current value, so a boost that ends midway turns back without a jump.
    cameraTweenOnGround.Kill();
    cameraTweenInAir.Kill();
    cameraTweenOnGround =
        TweenField(*cameraPlayerOnGround, cameraPlayerOnGround->fieldOfView, end, kWideningSeconds);
    cameraTweenInAir = TweenField(*cameraPlayerInAir, cameraPlayerInAir->fieldOfView, end, kWideningSeconds);
}

}  // namespace skidline
