/*
 * Switches the flames and trails only when a boost starts or ends, found by comparing Boost with
 * the state shown last.
 */
#include "vehicle/feedback/car_effects.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void CarEffects::OnStart() {
    car = Object().Require<DriftController>();
    ShowBoost(false);
}

void CarEffects::OnLateFrame() {
    // A change from 1.3 to 1.2 leaves them on; only exactly 1 ends them.
    if (inBoostStarted ? car->Boost == 1 : car->Boost > 1) ShowBoost(!inBoostStarted);
}

void CarEffects::ShowBoost(bool shown) {
    inBoostStarted = shown;
    for (const auto& particles : nitroParticles) shown ? particles->Play() : particles->Stop();
    for (const auto& trail : trails) trail->emitting = shown;
}

}  // namespace skidline
