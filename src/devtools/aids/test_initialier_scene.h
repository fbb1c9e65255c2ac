#pragma once

#include "engine/scene/component.h"
#include "vehicle/camera/player_camera_switcher.h"

namespace skidline {

/// Starts the race camera in a scene that has a player's car but no race.
class TestInitialierScene : public Component {
public:
    Ref<PlayerCameraSwitcher> playerCamera;  ///< Optional.

private:
    void OnStart() override {
        if (playerCamera) playerCamera->Initialize();
    }
};

}  // namespace skidline
