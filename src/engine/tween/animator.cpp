/*
 * Kills the running tween before the named state sets its pose; an unknown name leaves the running
 * one alone.
 */
#include "engine/tween/animator.h"

#include "engine/base/log.h"

namespace skidline {

void Animator::Play(const std::string& stateName) {
    const auto state = states.find(stateName);
    if (state == states.end()) {
        Log::Error("{} has no state \"{}\"", Describe(), stateName);
        return;
    }
    playing.Kill();
    playing = state->second(Object());
}

}  // namespace skidline
