/*
 * Converts between world space, the camera's space and screen pixels. Both pixel conversions share
 * `FocalPixels`, so they undo each other for points in front of the camera.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/scene/find.h"

namespace skidline {
namespace {

/// How many pixels one unit covers at a distance of one unit.
float FocalPixels(float fieldOfView) {
    // On a screen 1080 pixels high, a field of 90 degrees gives 540 / tan(45°) = 540.
    return Screen::Current().Size().y / 2 / std::tan(fieldOfView * kDegToRad / 2);
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : FindAll<Camera>()) {
        if (camera->IsEnabled() && camera->drawsToScreen) return camera;
    }
    return nullptr;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's pose: a point is first shifted by the negated position, then
    // turned back.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = Object().ToLocalDirection(point - Object().Position());
    // Avoids dividing by zero beside the camera. Behind it z is negative and the picture is
    // mirrored, so callers must check z.
    const Vec2 slope = local.z == 0 ? Vec2(0) : Vec2(local) / local.z;
    return {Screen::Current().Size() / 2.0f + slope * FocalPixels(fieldOfView), local.z};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 local(pixel - Screen::Current().Size() / 2.0f, FocalPixels(fieldOfView));
    return {Object().Position(), Object().ToWorldDirection(Normalized(local))};
}

}  // namespace skidline
