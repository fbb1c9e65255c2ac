#pragma once

#include "engine/scene/component.h"

namespace skidline {

/// What one game mode changes on a track that several modes share.
class GamemodeInitialze : public Component {
public:
    /// Starts the set-up and returns at once. The component must be active.
    virtual void InitializeGameMode() = 0;
};

}  // namespace skidline
