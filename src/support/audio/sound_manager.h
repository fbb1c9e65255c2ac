#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/math/math.h"

namespace skidline {

class GameAssets;
class PoolableAudioSource;

/// Plays the race's crash sounds where they happen, from pooled sources.
class SoundManager : public Component {
public:
    enum class SoundType {
        SmallHouseCrash,
        SmallWoodHouse,
        BigHouseCrash,
        Tree,
        SmallWoodObj,
        CarCrash,
        SoftObject,
        LooseObject,
        Explosion,
        Ice
    };

    Ref<PoolableAudioSource> poolableAudioSource;  ///< On its template's prototype.
    bool initialized = false;

    bool Initialize();
    void PlaySoundAtPosition(SoundType soundType, Vec3 soundPosition);

    /// Logs an error and gives an empty clip when the registry has none.
    static AudioClip GetAudioClip(SoundType soundType);
    /// Without a position, from one shared source.
    static void PlaySound(SoundType soundType);
    static bool CanPlaySound(SoundType) { return true; }

private:
    static inline Ref<AudioSource> oneShotSource;

    Ref<GameAssets> gameAssets;
};

/// The race scene's clips by sound type.
class GameAssets : public Component {
public:
    struct SoundAudioClip {
        SoundManager::SoundType soundType;
        AudioClip audioClip;
    };

    static inline Ref<GameAssets> instance;

    std::vector<SoundAudioClip> soundAudioClipsArray;  ///< The first row of a type counts.
    Ref<SceneObject> audioSourceTemplate;              ///< Unused.

private:
    void OnCreate() override;
};

}  // namespace skidline
