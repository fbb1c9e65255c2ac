#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Button;
class Label;

/// Jumps straight into one level of a game mode, which becomes that mode's saved progress.
class TestLoadLevelButton : public Component {
public:
    Ref<Label> modeName, sceneName;  ///< What they show is what it acts on.
    int levelIndex = 0;              ///< Within the mode.
    Ref<Button> button;

    void OnCLick();

private:
    void OnStart() override;
};

}  // namespace skidline
