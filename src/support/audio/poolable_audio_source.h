#pragma once

#include "engine/audio/audio.h"
#include "support/pool/mono_pool.h"

namespace skidline {

/// A pooled source that plays one clip and gives itself back 3 s later.
class PoolableAudioSource : public PoolableMono {
public:
    Ref<AudioSource> audioSource;

    /// For its template: takes the object's audio source and stops that from playing by itself.
    void Reset();
    void PlayAudioclip(const AudioClip& clip);

private:
    Sequence PlayThenReturn(AudioClip clip);
};

}  // namespace skidline
