#pragma once

#include <string>

#include "content/ui/place.h"
#include "rewards/reward_particles_controller.h"

namespace skidline {

/// Adds a source of flying `art` pictures, which chime as they land in `target`. Either may be left for a
/// rule to set. They are drawn where `parent` is, so choose one that is in front and outlasts the flight.
RewardParticlesController& AddRewardParticles(kit::Node parent, std::string name, const std::string& art = "",
                                              SceneObject* target = nullptr,
                                              const kit::Place& place = kit::Sized(0, 0));

}  // namespace skidline
