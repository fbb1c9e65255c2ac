#pragma once

#include <vector>

#include "engine/base/dice.h"

namespace skidline::baker {

/// A value that glides in even musical steps over the length of a tone.
struct Glide {
    float from = 0;
    float to = 0;

    explicit operator bool() const { return from > 0; }
    float At(float progress) const;
};

struct Wobble {
    float rate = 0;  ///< Hz; for `fm`, a multiple of the tone's pitch.
    float depth = 0;
};

/// One oscillator with its envelope and filters. `assets/sound/README.md` explains each setting.
struct Tone {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    Wave wave = Wave::Sine;
    Glide hz{1, 1};
    float at = 0, seconds = 0;
    float attack = 0.003f, decay = 0, release = 0.02f;
    float gain = 1, drive = 0;
    Glide low, high, band;
    float q = 0.7f;
    Wobble vibrato, tremolo, fm;
    float times = 1, every = 0, scatter = 0, fade = 1;
};

/// The samples of one sound, into which tones are mixed.
class Tape {
public:
    /// On a looping tape, what runs past the end comes back in at the start.
    Tape(float seconds, bool looping);

    void Mix(const Tone& tone);
    void AddEcho(float delaySeconds, float level);
    /// Scaled so that the loudest sample is `peak` of full scale.
    std::vector<std::int16_t> Master(float peak) const;

private:
    void MixOnce(const Tone& tone, float start, float pitch, float gain);

    std::vector<float> samples;
    bool loops;
    Dice dice{7};
};

}  // namespace skidline::baker
