#pragma once

#include "engine/scene/template.h"

namespace skidline {

/// Adds the camera that draws the race, with the listener, to the scene.
void AddMainCamera();
/// The `PlayerCameraSwitcher` with its four follow cameras.
Template PlayerCameraTemplate();
/// The `CarPlayerArrow`, to be created as a child of the player's car.
Template SteeringArrowTemplate();

}  // namespace skidline
