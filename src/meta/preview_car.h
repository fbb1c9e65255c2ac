#pragma once

namespace skidline {

class CarConfig;
class CarCustomization;
class SceneObject;

/// Creates a silent, motionless copy of a car as a child of the stand, at the stand's pose.
CarCustomization& CreatePreviewCar(const CarConfig& config, SceneObject& stand);

/// Fits it with the player's parts, and puts all of it on the interface layer.
void FitPreviewCar(CarCustomization& car);

}  // namespace skidline
