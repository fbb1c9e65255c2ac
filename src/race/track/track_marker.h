#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class ChekpointVisualizationManager;

/// A guide whose arrow points at the next one, and which vanishes when the player enters its trigger.
class TrackMarker : public Component {
public:
    Ref<SceneObject> visualRoot;
    Ref<SceneObject> arrow;

    void Init(ChekpointVisualizationManager* owner, int place, TrackMarker* next);
    void SetupArrow();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ChekpointVisualizationManager> manager;
    int index = 0;
    Ref<TrackMarker> nextMarker;
};

/// Chains its markers together.
class ChekpointVisualizationManager : public Component {
public:
    std::vector<Ref<TrackMarker>> markers;  ///< In the order of the route.

    const std::vector<Ref<TrackMarker>>& Markers() const { return markers; }

private:
    void OnCreate() override;
};

}  // namespace skidline
