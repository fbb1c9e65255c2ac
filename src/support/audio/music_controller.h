#pragma once

#include <vector>

#include "engine/audio/audio.h"

namespace skidline {

/// The music clips.
class GameMusics : public Component {
public:
    AudioClip menuMusic;
    std::vector<AudioClip> gameMusicList;  ///< The race pieces; at least one.
};

/// Plays the menu piece or a race piece, dipping the volume as it switches. It survives scene loads.
class MusicController : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<GameMusics> gameMusics;
    int currentTrack = 0;  ///< The race piece played last.
    bool initialized = false;

    /// Listens for the start of the race, once more with each call.
    bool Initialize();
    /// A random piece other than the last.
    void RaceMusic();
    void MainMenuMusic();

private:
    void OnCreate() override;
    void OnDisable() override;
    void SwitchMusic(bool isRace);
    Sequence MusicChanger(bool isRace);
    const AudioClip& DrawRaceTrack();

    SequenceHandle musicCorutine;
};

}  // namespace skidline
