/*
 * Renders tones into a float buffer and turns the result into 16-bit samples. `Mix` expands a tone
 * into its repeats, and `MixOnce` adds each repeat to what is already on the tape. `AddEcho`
 * repeats only what has been mixed so far, so tones added after it stay dry. Scatter and noise
 * draw from the tape's one dice, so changing the order of `Mix` calls can change how they sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/wave_file.h"

namespace skidline::baker {
namespace {

constexpr float kRate = WaveHeader::kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// A state-variable filter, stable while its cutoff moves.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    Outputs Process(float input, float cutoff, float q) {
        // The tangent is recomputed only when the cutoff moves. The cap keeps it finite, since it
        // shoots up towards half the sample rate.
        if (cutoff != lastCutoff) g = std::tan(kTurn / 2 * std::min(cutoff, 0.45f * kRate) / kRate);
        lastCutoff = cutoff;
        // Solves for this sample's high output directly, although it depends on the band and low
        // outputs of the same sample.
        const float high = (input - (1 / q + g) * first - second) / (1 + g / q + g * g);
        const float band = g * high + first, low = g * band + second;
        first = g * high + band;
        second = g * band + low;
        // Dividing by `q` keeps the band's peak at the input's level however narrow it gets.
        return {low, band / q, high};
    }

private:
    float g = 0, lastCutoff = 0, first = 0, second = 0;
};

/// A sawtooth whose jump is rounded over one sample on each side, against aliasing.
float Saw(float phase, float step) {
    const float after = std::max(1 - phase / step, 0.0f), before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

float Oscillate(Tone::Wave wave, float phase, float step, Dice& dice) {
    switch (wave) {
        case Tone::Wave::Sine: return std::sin(kTurn * phase);
        case Tone::Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 =
        // -1, at 0.75 it is +1.
        case Tone::Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
        case Tone::Wave::Saw: return Saw(phase, step);
        case Tone::Wave::Noise: break;
    }
    return dice.Range(-1.0f, 1.0f);
}

float Swing(const Wobble& wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(kTurn * wobble.rate * time);
}

}  // namespace

float Glide::At(float progress) const {
    // Equal progress multiplies by equal ratios: 100 to 400 passes 200 halfway.
    return from == to ? from : from * std::pow(to / from, progress);
}

Tape::Tape(float seconds, bool looping) : samples(std::lround(seconds * kRate)), loops(looping) {}

void Tape::Mix(const Tone& tone) {
    float gain = tone.gain;
    for (int index = 0; index < static_cast<int>(tone.times); ++index, gain *= tone.fade) {
        const float start = tone.at + tone.every * (static_cast<float>(index) + tone.scatter * dice.Value());
        MixOnce(tone, start, std::exp2(tone.scatter * dice.Range(-1.0f, 1.0f)), gain);
    }
}

void Tape::MixOnce(const Tone& tone, float start, float pitch, float gain) {
    const size_t first = std::lround(start * kRate), count = std::lround(tone.seconds * kRate);
    const float decayPerSample = std::exp(-tone.decay / kRate);
    Filter low, high, band;
    double cycles = 0;
    float decayed = 1;
    for (size_t i = 0; i < count && (loops || first + i < samples.size()); ++i, decayed *= decayPerSample) {
        const float time = static_cast<float>(i) / kRate, progress = time / tone.seconds;
        const float step = tone.hz.At(progress) * pitch * (1 + Swing(tone.vibrato, time)) / kRate;
        // Summing steps keeps the phase continuous while the pitch glides or wobbles.
        cycles += step;
        // The modulator runs on cycles, not seconds, so it follows the pitch. Its depth is in
        // radians and fades with the decay.
        const double bent = cycles + Swing(tone.fm, static_cast<float>(cycles)) * decayed / kTurn;
        float value = Oscillate(tone.wave, static_cast<float>(bent - std::floor(bent)), step, dice);

        if (tone.drive > 0) value = std::tanh(value * tone.drive);
        if (tone.low) value = low.Process(value, tone.low.At(progress), tone.q).low;
        if (tone.high) value = high.Process(value, tone.high.At(progress), tone.q).high;
        if (tone.band) value = band.Process(value, tone.band.At(progress) * pitch, tone.q).band;

        // The smallest ramp wins, so a short tone may start its release before the attack reaches
        // 1.
        const float ramp = std::min({time / tone.attack, (tone.seconds - time) / tone.release, 1.0f});
        samples[(first + i) % samples.size()] +=
            value * gain * ramp * decayed * (1 + Swing(tone.tremolo, time));
    }
}

void Tape::AddEcho(float delaySeconds, float level) {
    // Reading from a copy keeps echoes from being echoed again.
    const std::vector<float> dry = samples;
    const size_t delay = std::lround(delaySeconds * kRate);
    for (size_t repeat = 1; repeat <= 3; ++repeat) {
        const float gain = std::pow(level, static_cast<float>(repeat));
        for (size_t i = 0, to = repeat * delay; i < dry.size() && (loops || to < dry.size()); ++i, ++to) {
            samples[to % dry.size()] += dry[i] * gain;
        }
    }
}

std::vector<std::int16_t> Tape::Master(float peak) const {
    constexpr float kFadeOutSamples = 400;  // A one-shot that is cut short would click.
    // The tiny floor lets a silent tape stay silent instead of dividing by zero.
    float loudest = 1e-9f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));

    std::vector<std::int16_t> mastered(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float fade =
            loops ? 1 : std::min(static_cast<float>(samples.size() - 1 - i) / kFadeOutSamples, 1.0f);
        mastered[i] = static_cast<std::int16_t>(std::lround(samples[i] / loudest * peak * fade * 32767));
    }
    return mastered;
}

}  // namespace skidline::baker
