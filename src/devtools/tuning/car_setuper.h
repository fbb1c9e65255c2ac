#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class Label;

/// Shows and edits how the player's car turns, while it drives.
class CarSetuper : public Component {
public:
    Ref<Label> rotateValue, rotateVelosityValue;

    /// Also shows the car's values. The setters need it to have run.
    void FindPlayer();
    void SetRotate(std::string_view text);  ///< A whole number.
    void SetRotVel(std::string_view text);

private:
    Ref<DriftController> driverController;
};

}  // namespace skidline
