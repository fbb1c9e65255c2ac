#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skidline {

class RaycastCarSide;

/// A breakable part of a car's body, which passes through stages of damage as one side loses health.
class DamageVisualizer : public Component {
public:
    /// What happens to the part when the health enters a range. Nothing of it is ever undone.
    struct DamageStage {
        float minHealth = 0;  ///< Both bounds are inclusive.
        float maxHealth = 100;
        std::vector<Ref<SceneObject>> enableObjects;   ///< Their mesh colliders are switched on.
        std::vector<Ref<SceneObject>> disableObjects;  ///< Deactivated.
        Template playParticles;
        bool particlePlay = false;
        bool destroyGM = false;     ///< The part drops off.
        bool jointDetouch = false;  ///< Its hinge breaks, and it drops off.
        bool changePosition = false;
        Vec3 newPosition;  ///< Both relative to the parent.
        Quat newRotate{0, 0, 0, 0};
    };

    Ref<RaycastCarSide> raycastCarSide;
    std::vector<DamageStage> damageStages;  ///< Where ranges overlap, the first wins.

private:
    void OnFrame() override;

    void Apply(const DamageStage& stage);
    void Drop();
    void BreakHinge();
    void LeaveCar();

    float previousHealth = 0;
    std::optional<size_t> currentActiveStage;
};

}  // namespace skidline
