#pragma once

#include "engine/scene/scene_object.h"

namespace skidline {

/// A viewpoint that chases an object. It draws nothing: a `CameraRig` shows the one of highest priority.
///
/// It keeps its distance at any speed and its horizon level, and swings round late, so that a slide shows
/// the car's side. It jumps into place when it gets a new target or the target is teleported.
class FollowCamera : public Component {
public:
    /// The seconds by which the camera trails each kind of change; 0 is rigid.
    struct Damping {
        float heading = 0.26f;
        float slope = 0.35f;
        float height = 0.1f;
        float speed = 0.6f;
    };

    int priority = 0;
    Ref<SceneObject> follow;         ///< Without one it stays where it is.
    Ref<SceneObject> lookAt;         ///< Without one it keeps its direction.
    Vec3 followOffset{0, 2, -6.6f};  ///< From the target, in the frame of the camera's damped heading.
    Vec3 lookOffset{0, 1.1f, 1.5f};  ///< Of the point aimed at, in the same frame.
    float fieldOfView = 60;          ///< Vertical, degrees.
    Damping damping;
    float slopeShare = 0.75f;  ///< How much of the target's pitch it takes on; 0 suits a tumbling car.
    float surge = 0.05f;       ///< Units that it falls back for each unit/s that the target has just gained.

    /// Makes it jump into place in this frame.
    void Snap() { followed = nullptr; }

private:
    friend class CameraRig;

    /// Returns whether it jumped.
    bool Advance(float seconds);
    void Reset();
    void Chase(float seconds);

    Ref<SceneObject> followed;
    Vec3 targetPosition;
    float targetHeading = 0;
    float headingLag = 0, heightLag = 0;
    float pitch = 0;
    float quickSpeed = 0, slowSpeed = 0;  ///< Their difference is the speed just gained.
};

/// Moves its object and the `Camera` there to the enabled `FollowCamera` of highest priority in the scene.
class CameraRig : public Component {
public:
    float blendSeconds = 0.6f;

    /// The one being shown or blended to, or null.
    FollowCamera* Live() const { return live; }

private:
    /// A viewpoint, or the difference between two.
    struct Viewpoint {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };
    struct Updater;

    void OnCreate() override;
    void Advance(float seconds);
    void BlendTo(FollowCamera& next);
    Viewpoint Blended() const;

    Ref<FollowCamera> live;
    Viewpoint blendOffset;               ///< From the live camera to where the view was when that took over.
    float blendLeft = 0;                 ///< Falls from 1 to 0.
    std::vector<FollowCamera*> cameras;  ///< Listed anew every frame, in a list kept for it.
};

}  // namespace skidline
