/*
 * Plays clips by keeping a list of voices per world and bringing the sound output into line with
 * it in the effects phase. The public calls add, drop or read entries; a channel is opened at the
 * next update that has an output. Each voice counts down its own seconds, so IsPlaying and
 * PlayingClips read the list, not the output. Gain is worked out afresh on each update from mixer,
 * source and listener.
 */
#include "engine/audio/audio.h"

#include <optional>

#include "engine/audio/baked_sounds.h"
#include "engine/audio/sound_output.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

constexpr float kSilentDecibels = -80;

struct Mixers {
    AudioMixer effects, music;
};

/// One playing of a clip. It keeps its own time, so that the game behaves the same without a sound card.
struct Voice {
    enum class Kind { Main, OneShot, Interface };

    Kind kind;
    AudioClip clip;
    Ref<AudioSource> source;
    float volumeScale = 1;
    // Clip time, not wall time: it falls by the frame time multiplied by Pitch, so a 3 second clip
    // at pitch 2 runs out after 1.5 seconds. It relies on clip being declared above it.
    float secondsLeft = clip.Length();
    // Empty until a start has been tried; kNoChannel once the output has refused it, which is not
    // tried again.
    std::optional<SoundOutput::Channel> channel;

    bool Loops() const { return kind == Kind::Main && source && source->loop; }
    // The lower bound keeps the countdown moving, as a pitch of 0 would leave a voice in the list
    // for good.
    float Pitch() const { return source ? std::clamp(source->pitch, 0.05f, 8.0f) : 1; }

    SoundOutput::Sound HeardBy(const AudioListener* listener) const {
        const AudioMixer& mixer = source && source->mixer ? *source->mixer : AudioMixer::Effects();
        // Decibels to a linear factor: -20 gives 0.1 and 0 gives 1; at the threshold or below it
        // is exactly 0.
        const float level = mixer.decibels <= kSilentDecibels ? 0 : std::pow(10.0f, mixer.decibels / 20);
        SoundOutput::Sound sound{level * volumeScale * (source ? source->volume : 1), Pitch(), Loops(), {}};
        if (source && source->positional && listener) {
            const Vec3 offset = listener->Object().ToLocalPoint(source->Object().Position());
            // Gain falls off beyond minDistance: with 8, a source 16 away is heard at half, and
            // one 4 away in full, since reach stays 8.
            const float reach = std::max(glm::length(offset), source->minDistance);
            sound.gain *= Time::Scale() == 0 ? 0 : source->minDistance / reach;
            sound.direction = offset;
        }
        return sound;
    }
};

class Voices {
public:
    static Voices& Current() { return World::Current().Local<Voices>(); }

    Voices() {
        World::Current().OnPhase(Phase::Effects, [this] { Update(); });
    }
    ~Voices() {
        StopIf([](const Voice&) { return true; });
    }

    void Start(Voice::Kind kind, const AudioClip& clip, AudioSource* source, float volumeScale) {
        if (clip && (!source || source->Object().IsActiveInHierarchy())) {
            playing.push_back({.kind = kind, .clip = clip, .source = source, .volumeScale = volumeScale});
        }
    }

    template <class Test>
    void StopIf(Test test) {
        std::erase_if(playing, [&](const Voice& voice) {
            if (!test(voice)) return false;
            if (voice.channel) output->Stop(*voice.channel);
            return true;
        });
    }

    std::vector<Voice> playing;
    SoundOutput* output = nullptr;

private:
    void Update() {
        // Fetched before StopIf, which calls through output for voices that hold a channel.
        output = World::Current().TryProvided<SoundOutput>();
        // Ended voices go before the countdown, so a clip shorter than one frame still gets its
        // channel started.
        StopIf([this](const Voice& voice) { return HasEnded(voice); });
        const AudioListener* listener = output ? Find<AudioListener>() : nullptr;
        for (Voice& voice : playing) {
            voice.secondsLeft -= Time::RealDelta() * voice.Pitch();
            if (!output) continue;
            if (!voice.channel) {
                voice.channel = output->Start(voice.clip.name, voice.HeardBy(listener));
            } else if (*voice.channel != SoundOutput::kNoChannel) {
                output->Update(*voice.channel, voice.HeardBy(listener));
            }
        }
    }

    bool HasEnded(const Voice& voice) const {
        // A voice whose source has been destroyed is dropped even in mid-clip; interface sounds
        // never had one.
        if (voice.kind != Voice::Kind::Interface && !voice.source) return true;
        if (voice.Loops() || voice.secondsLeft > 0) return false;
        // The sound card runs a little behind the frames; let it finish.
        return voice.channel.value_or(SoundOutput::kNoChannel) == SoundOutput::kNoChannel ||
               output->HasFinished(*voice.channel);
    }
};

}  // namespace

float AudioClip::Length() const {
    return name.empty() ? 0 : BakedSounds::Seconds(name);
}

AudioMixer& AudioMixer::Effects() {
    return World::Current().Local<Mixers>().effects;
}

AudioMixer& AudioMixer::Music() {
    return World::Current().Local<Mixers>().music;
}

void AudioSource::Play() {
    Voices& voices = Voices::Current();
    // Just the main voice is replaced; one-shots of this source play on.
    voices.StopIf(
        [this](const Voice& voice) { return voice.source == this && voice.kind == Voice::Kind::Main; });
    voices.Start(Voice::Kind::Main, clip, this, 1);
}

void AudioSource::Stop() {
    Voices::Current().StopIf([this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Voices::Current().playing,
                               [this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Voices::Current().Start(Voice::Kind::OneShot, shot, this, volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void PlayInterfaceSound(std::string_view soundName, float volume) {
    Voices::Current().Start(Voice::Kind::Interface, AudioClip(std::string(soundName)), nullptr, volume);
}

std::vector<std::string> PlayingClips() {
    std::vector<std::string> names;
    for (const Voice& voice : Voices::Current().playing) names.push_back(voice.clip.name);
    return names;
}

void ReleaseUnusedClips() {
    if (SoundOutput* output = Voices::Current().output) output->ReleaseUnusedClips();
}

}  // namespace skidline
