#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class AudioSource;
class ParticleSystem;

/// Flashes a police car's lamps in turn, and sounds its siren while it gives chase.
class PoliceBeacon : public Component {
public:
    std::vector<Ref<ParticleSystem>> flashes;
    Ref<AudioSource> siren;
    float flashSeconds = 0.16f;

private:
    void OnEnable() override { StartSequence(Flash()); }
    Sequence Flash();
};

}  // namespace skidline
