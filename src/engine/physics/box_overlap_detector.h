#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace skidline {

class RigidBody;
namespace physics {
class Simulation;
}

/// Reports the solid colliders that enter and leave a box, apart from those of the body that it rides on.
///
/// It is no collider, so nothing notices it. It looks at the start of each fixed step: a box that sticks out
/// of a hull by 0.1 or more knows of a collider before the hull's collision with it is reported.
class BoxOverlapDetector : public Component {
public:
    Vec3 center;
    Vec3 size{1};
    LayerMask layers = kAllLayers;

    Event<Collider&> entered;
    Event<Collider&> left;  ///< Not raised for a collider that was destroyed.

private:
    void OnStart() override;
    void OnFixedStep() override;

    physics::Simulation* simulation = nullptr;  ///< The world's, which outlasts all of the world's objects.
    Ref<RigidBody> carrier;
    std::vector<Ref<Collider>> inside;
    std::vector<Ref<Collider>> before;  ///< What was inside a step ago; kept only to reuse its memory.
};

}  // namespace skidline
