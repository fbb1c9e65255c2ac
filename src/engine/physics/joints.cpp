/*
 * Adds the joint to the current simulation when enabled and removes it when disabled.
 */
#include "engine/physics/joints.h"

#include "engine/physics/internal/simulation.h"

namespace skidline {

void Joint::OnEnable() {
    physics::Simulation::Current().Add(*this);
}

void Joint::OnDisable() {
    physics::Simulation::Current().Remove(*this);
}

}  // namespace skidline
