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
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// Lies down under the parent, just before a view of the world is made: a frame that nobody draws does
    /// without.
    void Settle();

    Ref<MeshRenderer> patch;  ///< Made on creation, so that it stays out of the car's icon.
};

}  // namespace skidline
