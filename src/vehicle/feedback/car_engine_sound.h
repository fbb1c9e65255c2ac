#pragma once

#include "engine/audio/audio.h"

namespace skidline {

class DriftController;

/// Plays its car's engine, pitched by speed, and the sounds of sliding and boosting.
class CarEngineSound : public Component {
public:
    Ref<AudioSource> engineAudioSource;
    Ref<AudioSource> skidAudioSource;
    Ref<AudioSource> nitroAudioSource;
    AudioClip nitroStart;  ///< Once, as a boost begins.
    AudioClip nitroLoop;   ///< After that, while it lasts.
    float minPitch = 1;
    float maxPitch = 3;  ///< Reached at top speed.

private:
    void OnStart() override;
    void OnFixedStep() override;

    bool IsSkidding() const;
    Sequence PlaySkid();
    Sequence PlayNitro();

    Ref<DriftController> carController;
    SequenceHandle skidAudioCoorutine;
    SequenceHandle nitroAudioCoorutine;
};

/// Does nothing; templates may carry it.
class EngineSoundScript : public Component {};

}  // namespace skidline
