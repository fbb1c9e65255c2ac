#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

class MeshRenderer;

/// A soft patch that lies on the ground under its parent, and pales as the parent leaves the ground.
class CarShadow : public Component {
public:
    Vec2 size{2, 4};  ///< Of the car, in x and z.

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<MeshRenderer> patch;  ///< Made on creation, so that it stays out of the car's icon.
};

}  // namespace skidline
