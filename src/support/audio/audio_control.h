#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio.h"

namespace skidline {

class Slider;

/// Owns the master volume: keeps it in the preferences, applies it to the mixers and mutes them out of focus.
class AudioControl : public Component {
public:
    static constexpr std::string_view MasterVolumeName = "MasterVolume";
    static constexpr float kSilent = -80;         ///< Decibels.
    static constexpr float kDefaultVolume = -10;  ///< Decibels.

    static inline Ref<AudioControl> Instance;

    std::vector<Ref<AudioMixer>> _audioMixer;  ///< The first plays 10 dB louder than the others.

    /// Decibels.
    void SetMasterVolume(float volume);
    /// On always means the default volume, not the one before switching off.
    void SoundEnable(bool on);
    void TempDisableSound();
    /// Leaves the first mixer without its lift until the volume next changes.
    void RecoverSound();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void SetEveryMixer(float decibels);

    float _cachedMasterVolume = 0;
};

/// The settings' volume slider.
class AudioUI : public Component {
public:
    Ref<Slider> _slider;  ///< Its range is in decibels.

    void AudioChanged(float value);

private:
    void OnStart() override;
};

}  // namespace skidline
