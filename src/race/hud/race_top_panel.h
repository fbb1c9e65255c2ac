#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Button;
class Label;
class Slider;

/// The parts of the HUD that the `RaceController` fills in.
class RaceTopPanel : public Component {
public:
    Ref<Label> playerSpeedText;
    Ref<Slider> lapProgressCounter;  ///< 0 to 1.
    Ref<Label> lapUI;
    Ref<Label> playerPositionUI;
    Ref<Label> raceCount;
    Ref<SceneObject> respawnText, pauseText;  ///< Key hints, which the race hides.
    Ref<Button> pauseButton;
    Ref<Button> ResetButton;
};

}  // namespace skidline
