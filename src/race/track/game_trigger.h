#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace skidline {

class Animator;
class DriversController;
class NeutralCarAI;
class ParticleSystem;
class Spline;
class SplineFollower;

/// A scripted event, set off each time that the player's car enters its volume.
class GameTrigger : public Component {
public:
    struct AnimationsStrings {
        std::vector<Ref<Animator>> animator;
        std::string animationName;
    };
    struct ParticlesActivator {
        std::vector<Ref<ParticleSystem>> particles;
        bool deactivate = true;  ///< Stops them instead of playing them.
    };

    std::vector<AnimationsStrings> animators;
    std::vector<ParticlesActivator> particles;
    std::vector<Ref<NeutralCarAI>> neutralCars;
    std::vector<Ref<SplineFollower>> splineFollowers;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The beginnings of a trigger on a spline; it has no effect on the race.
class AddCarsToTrigger : public Component {
public:
    Ref<Spline> spline;
    Event<> m_MyEvent;

    /// Links its object's spline, and returns the race's drivers, if any.
    DriversController* AddCarToTrigger();
};

}  // namespace skidline
