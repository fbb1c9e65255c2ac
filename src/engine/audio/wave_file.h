#pragma once

#include <array>
#include <cstdint>

namespace skidline {

/// The start of a baked sound: a WAV file of 16-bit mono samples. Shared with the sound baker.
struct WaveHeader {
    static constexpr int kSampleRate = 44100;

    explicit WaveHeader(std::uint32_t sampleCount = 0)
        : fileBytes(36 + 2 * sampleCount), dataBytes(2 * sampleCount) {}
    std::uint32_t SampleCount() const { return dataBytes / 2; }
    bool operator==(const WaveHeader&) const = default;

    std::array<char, 4> riff{'R', 'I', 'F', 'F'};
    std::uint32_t fileBytes;
    std::array<char, 8> wave{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1, channels = 1;
    std::uint32_t sampleRate = kSampleRate, bytesPerSecond = 2 * kSampleRate;
    std::uint16_t bytesPerSample = 2, bitsPerSample = 16;
    std::array<char, 4> data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes;
};
static_assert(sizeof(WaveHeader) == 44);

}  // namespace skidline
