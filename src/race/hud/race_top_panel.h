#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Button;
class Label;
class Slider;

/// The parts of the HUD that the `RaceController` fills in.
class RaceTopPanel : public Component {
public:
    /// The HUD last switched on; read with `IsActiveAndEnabled`, as the race's end hides it.
    static inline Ref<RaceTopPanel> shown;

    Ref<Label> playerSpeedText;
    Ref<Slider> lapProgressCounter;  ///< 0 to 1.
    Ref<Label> lapUI;
    Ref<Label> playerPositionUI;
    Ref<Label> raceCount;
    Ref<SceneObject> respawnText, pauseText;  ///< Key hints, which the race hides.
    Ref<Button> pauseButton;
    Ref<Button> ResetButton;

private:
    void OnEnable() override { shown = *this; }
};

}  // namespace skidline
