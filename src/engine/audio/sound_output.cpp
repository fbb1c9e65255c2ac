/*
 * Drives OpenAL with one source per channel and one buffer per clip name, shared by the channels
 * that play it. Both factories go through State::Open, one with the default device and one with a
 * loopback device that Render pulls samples from. Start loads a buffer on first use, and it then
 * stays until ReleaseUnusedClips finds no channel on it. Callers refresh a channel with Update and
 * must Stop it, as a finished channel keeps its source.
 */
#include "engine/audio/sound_output.h"

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/baked_sounds.h"
#include "engine/audio/wave_file.h"

namespace skidline {

struct SoundOutput::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, ALuint> buffers;
    std::map<Channel, ALuint> bufferOfChannel;

    static std::unique_ptr<State> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        auto state = std::make_unique<State>();
        // From here the state owns the device, so a null return below also closes it.
        state->device = device;
        // The limiter keeps a pile-up of eight cars from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        // The 0 at the end closes the attribute list, which is why the limiter pair is added last.
        state->context = alcCreateContext(device, attributes.data());
        if (!state->context || !alcMakeContextCurrent(state->context)) return nullptr;
        // Gain arrives with distance already worked in, so OpenAL must not weaken it again.
        alDistanceModel(AL_NONE);
        return state;
    }

    ~State() {
        // The order matters: the context is released before it is destroyed, and alcCloseDevice
        // fails while the device still has a context.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferOf(const std::string& clipName) {
        if (const auto known = buffers.find(clipName); known != buffers.end()) return known->second;
        const auto samples = BakedSounds::Samples(clipName);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(2 * samples.size()),
                     WaveHeader::kSampleRate);
        return buffers[clipName] = buffer;
    }
};

SoundOutput::SoundOutput(std::unique_ptr<State> opened) : state(std::move(opened)) {}

SoundOutput::~SoundOutput() {
    while (!state->bufferOfChannel.empty()) Stop(state->bufferOfChannel.begin()->first);
    // Buffers go after the sources, as OpenAL refuses to delete one that is still attached; with
    // no channels left this frees them all.
    ReleaseUnusedClips();
}

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    auto state = State::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<SoundOutput>(state ? new SoundOutput(std::move(state)) : nullptr);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenInMemory() {
    auto state = State::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                             {ALC_FREQUENCY, WaveHeader::kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return std::unique_ptr<SoundOutput>(state ? new SoundOutput(std::move(state)) : nullptr);
}

SoundOutput::Channel SoundOutput::Start(const std::string& clipName, const Sound& sound) {
    const ALuint buffer = state->BufferOf(clipName);
    Channel channel = kNoChannel;
    alGenSources(1, &channel);
    if (channel == kNoChannel) return kNoChannel;
    state->bufferOfChannel[channel] = buffer;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before playing, so the first samples already have the right gain and pitch.
    Update(channel, sound);
    alSourcePlay(channel);
    return channel;
}

void SoundOutput::Update(Channel channel, const Sound& sound) {
    alSourcef(channel, AL_GAIN, sound.gain);
    alSourcef(channel, AL_PITCH, sound.pitch);
    alSourcei(channel, AL_LOOPING, sound.loop);
    alSource3f(channel, AL_POSITION, sound.direction.x, sound.direction.y,
               -sound.direction.z);  // Right-handed.
}

bool SoundOutput::HasFinished(Channel channel) const {
    // Preset so that a query that fails counts as finished.
    ALint playState = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &playState);
    return playState == AL_STOPPED;
}

void SoundOutput::Stop(Channel channel) {
    // The erase doubles as a check that the channel is known, so stopping kNoChannel does nothing.
    if (state->bufferOfChannel.erase(channel)) alDeleteSources(1, &channel);
}

void SoundOutput::ReleaseUnusedClips() {
    std::erase_if(state->buffers, [this](const auto& clip) {
        const auto playsIt = [&](const auto& channel) { return channel.second == clip.second; };
        if (std::ranges::any_of(state->bufferOfChannel, playsIt)) return false;
        alDeleteBuffers(1, &clip.second);
        return true;
    });
}

std::vector<float> SoundOutput::Render(float seconds) {
    const auto frames = static_cast<size_t>(seconds * WaveHeader::kSampleRate);
    // Two values per frame: 0.5 seconds is 22050 frames and 44100 floats.
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(state->device, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

}  // namespace skidline
