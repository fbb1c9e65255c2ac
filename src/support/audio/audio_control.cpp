/*
 * Carries one volume in decibels through SetMasterVolume to the mixers and the preferences.
 * OnCreate stores a default for a missing key, so that the start steps of the control and of its
 * slider find a value to read. Muting for lost focus goes past both the cached and the stored
 * volume.
 */
#include "support/audio/audio_control.h"

#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "platform/preferences.h"
#include "support/single_instance.h"

namespace skidline {
namespace {

constexpr float kFirstMixerLift = 10;
constexpr float kLoudestMixer = 20;

float StoredVolume() {
    return Provided<Preferences>().GetFloat(AudioControl::MasterVolumeName);
}

}  // namespace

void AudioControl::OnCreate() {
    if (!ClaimInstance(Instance, *this)) return;
    auto& preferences = Provided<Preferences>();
    if (!preferences.HasKey(MasterVolumeName)) preferences.SetFloat(MasterVolumeName, kDefaultVolume);
}

void AudioControl::OnStart() {
    SetMasterVolume(StoredVolume());
}

void AudioControl::SetMasterVolume(float volume) {
    _cachedMasterVolume = volume;
    SetEveryMixer(volume);
    // The lift must end below 20 dB: -10 plays at 0, but 10 would reach 20 and stays at 10.
    // Silence is left out, as -80 would rise to -70. The list needs a first mixer here.
    if (volume != kSilent && volume + kFirstMixerLift < kLoudestMixer) {
        _audioMixer.at(0)->decibels = volume + kFirstMixerLift;
    }
    // At the start the volume comes from the preferences, and this check avoids writing it back.
    if (StoredVolume() != volume) Provided<Preferences>().SetFloat(MasterVolumeName, volume);
}

void AudioControl::SoundEnable(bool on) {
    SetMasterVolume(on ? kDefaultVolume : kSilent);
}

void AudioControl::TempDisableSound() {
    SetEveryMixer(kSilent);
}

void AudioControl::RecoverSound() {
    SetEveryMixer(_cachedMasterVolume);
}

void AudioControl::OnFocus(bool hasFocus) {
    hasFocus ? RecoverSound() : TempDisableSound();
}

void AudioControl::SetEveryMixer(float decibels) {
    for (const auto& mixer : _audioMixer) mixer->decibels = decibels;
}

void AudioUI::OnStart() {
    _slider->SetValue(StoredVolume());
    _slider->onValueChanged.Subscribe(this, &AudioUI::AudioChanged);
}

void AudioUI::AudioChanged(float value) {
    AudioControl::Instance->SetMasterVolume(value);
}

}  // namespace skidline
