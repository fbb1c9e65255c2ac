#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace skidline {

/// Looks along its object's forward axis. It fills the screen below the interface, unless a `CameraImage`
/// shows its view inside the interface.
class Camera final : public Component {
public:
    /// The first enabled camera that draws to the screen, or null.
    static Camera* Main();

    float fieldOfView = 60;  ///< Vertical, degrees.
    float nearPlane = 0.3f;
    float farPlane = 1500;
    LayerMask visibleLayers = kAllLayers;
    bool drawsToScreen = true;

    /// From the world to the camera's own space; the object's scale plays no part.
    Mat4 ViewMatrix() const;
    /// `aspect` is the picture's width over its height.
    Mat4 ProjectionMatrix(float aspect) const;

    /// Pixels from the bottom left in x and y; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;
};

/// The scene's sky, fog and light. The first one found counts; without one, these defaults do.
class Environment : public Component {
public:
    Color zenith = Color::Hex(0x3d9bff);
    Color horizon = Color::Hex(0xcdeeff);  ///< Also the colour of the fog.
    float fogStart = 120;
    float fogEnd = 700;
    Vec3 sunDirection{-0.45f, -0.75f, 0.5f};  ///< The way its light travels.
    Color sunlight = Color::Hex(0x8c8270);
    Color skyLight = Color::Hex(0x9ca8bc);     ///< On faces that look up.
    Color groundLight = Color::Hex(0x78746c);  ///< On faces that look down.
};

}  // namespace skidline
