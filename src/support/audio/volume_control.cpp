/*
 * Links a slider to the platform's volume, the preferences, a percentage label and an icon. At the
 * start the stored value is put on the slider and passed on; later changes arrive through
 * OnVolumeChanged, which also stores them.
 */
#include "support/audio/volume_control.h"

#include <fmt/format.h>

#include "core/platform_communication.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "platform/preferences.h"
#include "support/audio/audio_control.h"

namespace skidline {

void VolumeControl::OnCreate() {
    if (!_volumeSlider) _volumeSlider = Object().GetInChildren<Slider>();
    if (!_volumeText) _volumeText = Object().GetInChildren<Label>();
    if (!_volumeIcon) _volumeIcon = Object().GetInChildren<Image>();
    if (!_muteButton) _muteButton = Object().GetInChildren<Button>();
    // The button may be missing, whereas the display code uses the text and icon without a check.
    if (_muteButton) _muteButton->onClick.Subscribe(this, &VolumeControl::ToggleMute);
}

void VolumeControl::OnStart() {
    // Both components store under the same preference key, so this one leaves the slider alone
    // when the other is there.
    if (AudioControl::Instance) return;
    InitializeVolume();
    // Subscribing after the stored value is set keeps OnVolumeChanged from running for it, which
    // is why InitializeVolume informs the platform and the display itself.
    _volumeSlider->onValueChanged.Subscribe(this, &VolumeControl::OnVolumeChanged);
}

void VolumeControl::InitializeVolume() {
    // The default stands in for a missing key but is not stored until the volume changes.
    const float volume = Provided<Preferences>().GetFloat(VOLUME_KEY, _defaultVolume);
    _volumeSlider->SetValue(volume);
    PlatformCommunication::VolumChange(volume);
    UpdateVolumeDisplay(volume);
    _lastVolumeBeforeMute = volume;
}

void VolumeControl::OnVolumeChanged(float newVolume) {
    PlatformCommunication::VolumChange(newVolume);
    Provided<Preferences>().SetFloat(VOLUME_KEY, newVolume);
    UpdateVolumeDisplay(newVolume);
    if (newVolume > 0) _lastVolumeBeforeMute = newVolume;
}

void VolumeControl::UpdateVolumeDisplay(float volume) {
    constexpr float kSpan = AudioControl::kDefaultVolume - AudioControl::kSilent;
    // The span is 70 dB, so -45 lies 35 above silence and shows as 50%. The result is rounded but
    // not clamped.
    _volumeText->text = fmt::format("{}%", std::lround((volume - AudioControl::kSilent) / kSpan * 100));
    const bool muted = volume <= AudioControl::kSilent;
    _volumeIcon->sprite = muted ? _volumeOffIcon : _volumeOnIcon;
    _volumeIcon->color = muted ? _mutedColor : _activeColor;
}

void VolumeControl::ToggleMute() {
    if (_volumeSlider->Value() > 0) {
        _lastVolumeBeforeMute = _volumeSlider->Value();
        _volumeSlider->SetValue(0);
    } else {
        _volumeSlider->SetValue(_lastVolumeBeforeMute > 0 ? _lastVolumeBeforeMute : _defaultVolume);
    }
}

void VolumeControl::ResetToDefault() {
    _volumeSlider->SetValue(_defaultVolume);
}

}  // namespace skidline
