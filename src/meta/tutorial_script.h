#pragma once

#include "engine/scene/scene_object.h"

namespace skidline {

class DataController;

/// Points a new player at the first of the current car's upgrades that was never bought.
class TutorialScript : public Component {
public:
    Ref<SceneObject> tutorialStep1;  ///< At the engine.
    Ref<SceneObject> tutorialStep2;  ///< At the nitro.
    Ref<SceneObject> tutorialStep3;  ///< At the handling.

    void TutorialUpdateUI(DataController& gameData);
};

}  // namespace skidline
