/*
 * Plays a clip in a sequence that ends by handing the source back to its pool.
 */
#include "support/audio/poolable_audio_source.h"

#include "engine/scene/scene_object.h"

namespace skidline {

void PoolableAudioSource::Reset() {
    audioSource = Object().Require<AudioSource>();
    audioSource->playOnEnable = false;
}

void PoolableAudioSource::PlayAudioclip(const AudioClip& clip) {
    StartSequence(PlayThenReturn(clip));
}

// The clip is taken by value because SoundManager passes a temporary, which is gone before the
// wait ends.
Sequence PoolableAudioSource::PlayThenReturn(AudioClip clip) {
    audioSource->PlayOneShot(clip);
    co_await Seconds(3);
    Return();
}

}  // namespace skidline
