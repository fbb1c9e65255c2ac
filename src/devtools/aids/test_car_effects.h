#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class RigidBody;

/// Throws debris from the body on its object when that is hit hard, the more the harder.
class TestCarEffects : public Component {
public:
    std::vector<Template> carParts;  ///< Each has a body and a mesh. Of two or more, the last is never used.
    Color particleColor;

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& hit) override;
    void ThrowPiece(float height) const;
    Sequence CoolDown();

    static constexpr int minAmountOfCarParts = 6;
    float amountOfCarPartsMultiplier = 0;
    Ref<RigidBody> car;
    bool canInitParticles = true;
};

}  // namespace skidline
