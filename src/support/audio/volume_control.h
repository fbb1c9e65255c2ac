#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skidline {

class Button;
class Image;
class Label;
class Slider;

/// A self-contained volume slider with a percentage and a mute button, for scenes without an `AudioControl`.
/// Its object needs an `AudioListener`.
class VolumeControl : public Component {
public:
    static constexpr std::string_view VOLUME_KEY = "MasterVolume";

    // Each is looked up at and below its object when left empty.
    Ref<Slider> _volumeSlider;
    Ref<Label> _volumeText;
    Ref<Image> _volumeIcon;
    Ref<Button> _muteButton;

    Sprite _volumeOnIcon;
    Sprite _volumeOffIcon;
    Color _activeColor{1, 1, 1, 1};
    Color _mutedColor{1, 1, 1, 0.5f};
    float _defaultVolume = 1;

    void InitializeVolume();
    /// Shows -80 dB as 0% and -10 dB as 100%.
    void UpdateVolumeDisplay(float volume);
    void OnVolumeChanged(float newVolume);
    void ToggleMute();
    void ResetToDefault();

private:
    void OnCreate() override;
    void OnStart() override;

    float _lastVolumeBeforeMute = 0;
};

}  // namespace skidline
