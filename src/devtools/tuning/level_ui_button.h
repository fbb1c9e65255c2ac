#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Label;

/// Jumps from a race to an entry of the older level list.
class LevelUIButton : public Component {
public:
    int levelIndex = 0;
    Ref<Label> levelNumberText;
    Ref<SceneObject> lockObject;
    bool isLevelOpen = false;

    void SetupButton(int number);
    void SetupLevelStatus(bool open);
    /// Locked or not.
    void ChooseLevelButton();
};

}  // namespace skidline
