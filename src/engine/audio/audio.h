#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace skidline {

/// Names a sound baked from the recipe `assets/sound/<name>.txt`. May be empty, which plays nothing.
struct AudioClip {
    AudioClip() = default;
    explicit AudioClip(std::string soundName) : name(std::move(soundName)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
    /// Seconds; known with or without a sound card.
    float Length() const;

    std::string name;
};

/// A level that a group of sources share.
class AudioMixer : public Tracked {
public:
    static AudioMixer& Effects();
    static AudioMixer& Music();

    float decibels = 0;  ///< -80 is silence.
};

/// The ears. Sources are heard from the first one found.
class AudioListener : public Component {};

/// Plays clips until its object is deactivated. Positional sources are silent while the game is paused.
class AudioSource : public Component {
public:
    AudioClip clip;
    Ref<AudioMixer> mixer;  ///< Empty for the effects mixer.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool positional = false;
    float minDistance = 8;  ///< Full volume within this distance.

    /// Starts `clip` from its beginning.
    void Play();
    /// Stops its one-shots too.
    void Stop();
    bool IsPlaying() const;
    /// Plays over whatever else this source is playing.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays a flat one-shot that outlasts its caller and the scene: clicks and jingles.
void PlayInterfaceSound(std::string_view soundName, float volume = 1);

/// The names of the clips that are playing now, audibly or not.
std::vector<std::string> PlayingClips();

/// Frees the samples of clips that nothing is playing.
void ReleaseUnusedClips();

}  // namespace skidline
