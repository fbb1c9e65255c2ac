#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline::Brev_ADS {

/// Lobs a ball from the camera at whatever is clicked, to try out how bodies dent.
class BallThrower : public Component {
public:
    Template ballPrefab;   ///< Has a `RigidBody`.
    float flightTime = 1;  ///< Seconds until it lands.
    int poolSize = 10;     ///< After that many throws the oldest ball flies again.

private:
    void OnStart() override;
    void OnFrame() override;
    void ThrowAt(Vec2 pixel);

    std::vector<Ref<SceneObject>> balls;
    size_t poolIndex = 0;
};

}  // namespace skidline::Brev_ADS
