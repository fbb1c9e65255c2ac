#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class DriftController;
class ParticleSystem;
class TrailRenderer;

/// Shows its car's flames and light trails while a boost runs.
class CarEffects : public Component {
public:
    std::vector<Ref<ParticleSystem>> nitroParticles;
    std::vector<Ref<TrailRenderer>> trails;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void ShowBoost(bool shown);

    Ref<DriftController> car;
    bool inBoostStarted = false;
};

}  // namespace skidline
