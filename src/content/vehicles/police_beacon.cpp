/*
 * Loops from the moment it is enabled, playing one lamp per turn; `flashes` must not be empty, as
 * its size divides the turn.
 */
#include "content/vehicles/police_beacon.h"

#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "vehicle/drift_controller.h"

namespace skidline {

Sequence PoliceBeacon::Flash() {
    for (size_t turn = 0;; ++turn) {
        co_await Seconds(flashSeconds);
        flashes.at(turn % flashes.size())->Play();
        const bool isChasing = Object().Require<DriftController>().isRaceStarted;
        // Acts only on a change, so a sounding siren is not restarted each turn.
        if (isChasing != siren->IsPlaying()) isChasing ? siren->Play() : siren->Stop();
    }
}

}  // namespace skidline
