#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace skidline {

class DriftController;
class ParticleSystem;
class SkidMarks;

struct CarWheel {
    /// The only field that a template sets: at its mount's origin, and at or below a sphere collider.
    Ref<SceneObject> wheelTrasform;
    int skidId = -1;           ///< The end of its skid mark; -1 while the strip is broken.
    float skidMarkOffset = 0;  ///< Its radius.
    Ref<ParticleSystem> wheelsSmoke;
};

/// Spins and steers its car's wheel models, and lays skid marks with smoke while the car slides.
///
/// The wheels are only ever seen: they keep count of their turn every frame, and take it on as a view is
/// made.
class WheelsRotater : public Component {
public:
    std::vector<CarWheel> wheelsBack;
    std::vector<CarWheel> wheelsFront;
    Template wheelsSmokeParticles;
    float intensityModifier = 1.5f;  ///< Scales the marks' opacity.

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    CarWheel Prepare(SceneObject& wheel) const;
    void TurnWheels();
    void LaySkidMarks();
    void BreakSkidMarks();
    void OnRaceStart();
    Sequence BurnOut();

    std::vector<CarWheel> lastSkidId;  ///< The back wheels, then the front ones.
    bool startSkidMarks = true;        ///< The smoke of the start is still showing, or is yet to come.
    float spinRotation = 0;            ///< Degrees.
    float steering = 0;                ///< The car's `inTurn` in the frame that `spinRotation` is of.
    bool turnDue = false;              ///< The wheels have yet to take on this frame's turn.
    Ref<DriftController> car;
    Ref<SkidMarks> skidMarkController;
};

}  // namespace skidline
