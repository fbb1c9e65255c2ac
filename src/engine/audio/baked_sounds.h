#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The sounds that the build bakes into `sounds/` beside the program. A missing or damaged one is a
/// `FatalError`.
namespace skidline::BakedSounds {

float Seconds(const std::string& name);
std::vector<std::int16_t> Samples(const std::string& name);

}  // namespace skidline::BakedSounds
