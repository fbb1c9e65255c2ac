#pragma once

#include <vector>

#include "race/modes/gamemode_initialze.h"

namespace skidline {

/// Switches on the obstacles that a track lays out for the challenges mode, one after another.
class GM_Challenges : public GamemodeInitialze {
public:
    std::vector<Ref<SceneObject>> obstakles;  ///< Inactive in the scene until then.

    void InitializeGameMode() override;

private:
    Sequence SpawnObstacles();
};

}  // namespace skidline
