/*
 * Gives the wheel's joint a limit of 1 without bounce, and has it projected back once it strays by
 * more than 0.05 or turns by more than 1.
 */
#include "vehicle/wheel_stabilazer.h"

#include "engine/physics/joints.h"
#include "engine/scene/scene_object.h"

namespace skidline {

void WheelStabilazer::OnCreate() {
    if (!joint) joint = Object().Require<ConfigurableJoint>();
    joint->linearLimit = {.limit = 1, .bounciness = 0, .contactDistance = 0};
    joint->projectionMode = ConfigurableJoint::Projection::PositionAndRotation;
    joint->projectionDistance = 0.05f;
    joint->projectionAngle = 1;
}

}  // namespace skidline
