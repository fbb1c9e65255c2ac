/*
 * Links the markers into a route and hides each one's visual as the player reaches it. The
 * manager's `OnCreate` hands each marker its successor through `Init`, which then aims the arrow.
 * The last has no successor, so its arrow is switched off.
 */
#include "race/track/track_marker.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "vehicle/player_controller.h"

namespace skidline {

void TrackMarker::OnCreate() {
    if (auto* volume = Object().Get<Collider>()) volume->isTrigger = true;
}

void TrackMarker::Init(ChekpointVisualizationManager* owner, int place, TrackMarker* next) {
    manager = owner;
    index = place;
    nextMarker = next;
    SetupArrow();
}

void TrackMarker::SetupArrow() {
    if (!arrow) return;
    arrow->SetActive(nextMarker != nullptr);
    // Aimed at where the next marker stands now; if either moves, `SetupArrow` has to run again.
    if (nextMarker) arrow->LookAt(nextMarker->Object().Position());
}

void TrackMarker::OnTriggerEnter(Collider& other) {
    if (visualRoot && other.Object().GetInParent<PlayerController>()) visualRoot->SetActive(false);
}

void ChekpointVisualizationManager::OnCreate() {
    const int count = static_cast<int>(markers.size());
    for (int i = 0; i < count; ++i) markers[i]->Init(this, i, i + 1 < count ? markers[i + 1].Get() : nullptr);
}

}  // namespace skidline
