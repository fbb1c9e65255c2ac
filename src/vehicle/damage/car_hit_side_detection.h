#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class RaycastCarSide;

/// Takes health from the sides of its car that hold what the car ran into, at most five times a second.
class CarHitSideDetection : public Component {
public:
    std::vector<Ref<RaycastCarSide>> sideTriggers;

private:
    static constexpr float hitCooldown = 0.2f;  ///< Seconds.

    void OnCollisionEnter(const Collision& hit) override;

    std::vector<Ref<RaycastCarSide>> hittedSides;
    double nextHitTime = 0;
};

}  // namespace skidline
