#pragma once

#include "engine/scene/component.h"

namespace skidline {

class DriftController;

/// Marks the player's car, for the camera and the track objects to find.
class PlayerController final : public Component {
public:
    Ref<DriftController> driftController;  ///< Set when the component starts.

private:
    void OnStart() override;
};

}  // namespace skidline
