#pragma once

#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class MeshRenderer;

/// A faint arrow ahead of the player's car that follows the touch direction, and fades in the air.
class CarDirectionShower : public Component {
public:
    Ref<SceneObject> directionArrowGameobjet;
    Ref<MeshRenderer> arrowImage;  ///< Its material's alpha is the arrow's opacity.

private:
    void OnStart() override;
    void OnLateFrame() override;
    Sequence RotateArrow();
    Sequence FadeArrow();

    Ref<SceneObject> directionArrow;
    Ref<DriftController> playerController;
    SequenceHandle rotatingArrow;
    SequenceHandle fadeArrow;
};

}  // namespace skidline
