#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class Spline;
class SplinePositioner;
class SplineProjector;

/// The player's steering assist: tells the car, every frame, at what angle the road lies 10 units ahead.
class MoveBySpline : public Component {
public:
    bool autoInit = false;  ///< Start with the links below as the scene wired them, without `Init`.
    Ref<Spline> aiPath;
    Ref<SplinePositioner> targetObjectPositioner;  ///< The look-ahead point.
    Ref<SplineProjector> thisObjectProjector;
    Ref<SceneObject> thisObjectTransform, targetObjectTransform;
    Ref<DriftController> car;
    float inTurn = 0, deltaForTurn = 0, currentPosition = 0, targetOffset = 10;  ///< Not read.

    float lastPosition = 0;  ///< The look-ahead point's distance along the spline, not wrapped,
    float diffPosition = 0;  ///< and its last step.
    float angle = 0;         ///< Degrees, positive to the right.

    void Init(Spline* newAiPath, SplineProjector& carSplineProjector);
    Sequence SetTargetDistance();

    static float AngleOffset(float raw, float offset);
    static float Angle2Points(Vec3 a, Vec3 b);

private:
    void OnStart() override;
    void OnDestroy() override;
    float LookAheadDistance() const;
    void Assist(float length);
};

}  // namespace skidline
