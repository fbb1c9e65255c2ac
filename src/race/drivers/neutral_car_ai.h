#pragma once

#include <span>

#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class Spline;
class SplineProjector;

/// A traffic car: once started, it follows the nodes of its own spline, to the end or round and round.
class NeutralCarAI : public Component {
public:
    Ref<SplineProjector> carProjectorAI;
    /// The car stands before the last point of a closed one, or between the first two of an open one.
    Ref<Spline> aiPath;
    bool isCirleLevel = false;

    void StartRace();
    void InitialiseCar();
    void EndOfRace();
    void OnNodeCrosedAI(std::span<const int> passed);

private:
    Ref<DriftController> car;
    int lastTarget = 0, nextTarget = 0;
    bool startRace = false;
};

}  // namespace skidline
