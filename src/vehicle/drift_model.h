#pragma once

#include <string_view>

#include "engine/math/curve.h"
#include "engine/scene/scene_object.h"

namespace skidline {

class RigidBody;

/// The arcade drift model: how throttle and steering change a body's heading and velocity. The stages of a
/// step are here; a subclass runs them in order and supplies the input.
class DriftModel : public Component {
public:
    float Accel = 15;          ///< Of the throttle, units/s².
    float Boost = 1.3333334f;  ///< Multiplies `Accel`; above 1 means that a boost is running.
    float GripX = 12;          ///< Removes sideways speed, units/s².
    float GripZ = 3;           ///< Removes forward speed while coasting, units/s².
    float Rotate = 190;        ///< The yaw rate of the next step, degrees/s.
    float RotVel = 0.8f;       ///< Share of the velocity that turns with the car.
    Vec3 CoM{0, 0.5f, 0};      ///< Centre of mass, in half-extents of the colliders' bounds.
    Curve SlipL;               ///< Slip by sideways speed while gripping; exactly 1 starts a slide.
    Curve SlipU;               ///< The same while sliding; exactly 0 ends the slide.
    float SlipMod = 20;        ///< The sideways speed at the curves' time 1, units/s.
    Ref<SceneObject> Target;   ///< What automatic steering drives at.

    float inThrottle = 0;  ///< -1, 0 or 1.
    float inTurn = 0;      ///< -1 to 1, positive to the right.

    // What the last step found

    Ref<RigidBody> rigidBody;  ///< Set when the component starts.
    Vec3 pvel;                 ///< Velocity in the car's axes before the yaw; z is the forward speed.
    bool isGrounded = true;
    bool inSlip = false;
    float slip = 0;  ///< 0 to 1.

    /// Sets the heading, if the car can yaw at the moment.
    void RotateInstant(float angle);
    /// Turns toward a heading by one step's worth of yaw.
    void RotateGradAbsolute(float angle);
    /// Yaws by one step's worth times `angle`, which is -1 to 1 like the steering.
    void RotateGradRelative(float angle);
    /// Logs the message if the player drives this car.
    void DebugPlayer(std::string_view message) const;

    /// The box around all enabled colliders at and below the object; all zero when there is none.
    static Bounds GetBounds(const SceneObject& object);
    /// The compass bearing from `a` to `b`: 0 along +z, positive toward +x.
    static float Angle2Points(Vec3 a, Vec3 b);
    /// The sum, wrapped into [-180, 180].
    static float AngleOffset(float raw, float offset);

protected:
    void MeasureBody();
    /// Loads the working values and weakens them by the car's tilt, and reads its heading for the stages up
    /// to the yaw.
    void BeginStep(float accelFactor, float gripFactor, float rotVelFactor);
    void SenseGround(float extraLength, LayerMask layers, float dragOnGround, float dragInAir);
    /// Scales the yaw rate by the speed, and decides whether the car slides.
    void UpdateSlip();
    /// Steers at `Target`, from the heading that `BeginStep` read.
    void SteerAtTarget(float deadZone);
    void ApplyThrottle();
    /// Turns part of the velocity after the car, bleeds off speed by grip and limits it.
    void ApplyGrip(float speedLimit);
    void DrawVelocity() const;

    float accel = 0;

private:
    static constexpr float MinRotSpd = 1;  ///< Slower than this, the car does not yaw.
    static constexpr float MaxRotSpd = 4;  ///< From here on it yaws at the full rate.

    virtual bool IsPlayer() const = 0;

    Bounds groupCollider;
    float distToGround = 0;
    float heading = 0;  ///< As the step began, degrees.
    float rotate = 0, gripX = 0, gripZ = 0, rotVel = 0;
    Vec3 vel, drot;
    float isRight = 1, isForward = 1;
    bool isRotating = false;
};

}  // namespace skidline
