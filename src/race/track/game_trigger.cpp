/*
 * Fans the player's entry out to animations, particle systems, neutral cars and spline followers,
 * in that order. Other cars are turned away first. No state is kept between entries, so the
 * targets have to bear being started again.
 */
#include "race/track/game_trigger.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "engine/spline/spline.h"
#include "engine/tween/animator.h"
#include "race/drivers/drivers_controller.h"
#include "race/drivers/neutral_car_ai.h"
#include "vehicle/player_controller.h"

namespace skidline {

void GameTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Object().GetInParent<PlayerController>()) return;

    for (const AnimationsStrings& group : animators) {
        for (const Ref<Animator>& animator : group.animator) animator->Play(group.animationName);
    }
    for (const ParticlesActivator& group : particles) {
        for (const Ref<ParticleSystem>& system : group.particles) {
            // `deactivate` starts out true, so a group has to clear it to be played.
            if (group.deactivate) {
                system->Stop();
            } else {
                system->Play();
            }
        }
    }
    for (const Ref<NeutralCarAI>& car : neutralCars) car->StartRace();
    // This only switches following on; leaving the volume doesn't switch it off.
    for (const Ref<SplineFollower>& follower : splineFollowers) follower->follow = true;
}

DriversController* AddCarsToTrigger::AddCarToTrigger() {
    spline = Object().Get<Spline>();
    return Find<DriversController>();
}

}  // namespace skidline
