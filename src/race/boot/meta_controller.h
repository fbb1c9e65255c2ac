#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace skidline {

class DataController;
class DriversController;

/// The race's start gate.
class MetaController : public Component {
public:
    /// Once for each race, when the countdown ends.
    static inline Event<> OnStartRace;

    bool initialized = false;

    /// Starts the countdown of the scene's `MainMenuUI`.
    bool Initialize();
    void StartRace();
    /// Jumps to a track of the older level list.
    void ChooseLevel(int levelIndex);

private:
    Ref<DataController> gameData;
    Ref<DriversController> driversController;
};

}  // namespace skidline
