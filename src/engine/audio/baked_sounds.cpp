/*
 * Reads baked sounds from disk: Open checks the file and leaves it at the first sample for
 * Samples, while Seconds needs just the count.
 */
#include "engine/audio/baked_sounds.h"

#include <fstream>
#include <map>

#include "engine/audio/wave_file.h"
#include "engine/base/assets.h"
#include "engine/base/errors.h"

namespace skidline::BakedSounds {
namespace {

/// Returns the number of samples, which come next in `file`.
std::uint32_t Open(const std::string& name, std::ifstream& file) {
    const auto path = Assets::ProgramFolder() / "sounds" / (name + ".wav");
    file.open(path, std::ios::binary);
    WaveHeader header;
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    // Rebuilding the header from its own count checks the fixed fields in one comparison, and an
    // odd dataBytes too: 5 gives 2 samples, hence 4 bytes, which differs.
    if (!file || header != WaveHeader(header.SampleCount()) ||
        std::filesystem::file_size(path) != sizeof header + header.dataBytes) {
        throw FatalError("cannot read the sound " + path.string());
    }
    return header.SampleCount();
}

}  // namespace

float Seconds(const std::string& name) {
    static std::map<std::string, float> lengths;
    auto known = lengths.find(name);
    if (known == lengths.end()) {
        std::ifstream file;
        // Open throws before emplace, so a failed sound is not remembered; others are measured
        // once per run.
        known = lengths.emplace(name, static_cast<float>(Open(name, file)) / WaveHeader::kSampleRate).first;
    }
    return known->second;
}

std::vector<std::int16_t> Samples(const std::string& name) {
    std::ifstream file;
    std::vector<std::int16_t> samples(Open(name, file));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(2 * samples.size()));
    return samples;
}

}  // namespace skidline::BakedSounds
