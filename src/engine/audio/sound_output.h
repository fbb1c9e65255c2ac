#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace skidline {

/// The sound card. The host provides one to the world; without it the game plays silently.
class SoundOutput {
public:
    using Channel = unsigned;
    static constexpr Channel kNoChannel = 0;

    struct Sound {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        Vec3 direction;  ///< From the listener, in its axes; zero for a flat sound.
    };

    /// Null when there is no sound card.
    static std::unique_ptr<SoundOutput> OpenDevice();
    /// An output that plays only through `Render`.
    static std::unique_ptr<SoundOutput> OpenInMemory();
    ~SoundOutput();

    /// `kNoChannel` when all are busy.
    Channel Start(const std::string& clipName, const Sound& sound);
    void Update(Channel channel, const Sound& sound);
    bool HasFinished(Channel channel) const;
    void Stop(Channel channel);
    void ReleaseUnusedClips();

    /// The next stretch of an in-memory output: left and right samples in turn.
    std::vector<float> Render(float seconds);

private:
    struct State;
    explicit SoundOutput(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};

}  // namespace skidline
