#include "app/session.h"

#include "engine/input/input.h"

namespace skidline {

Session::Session(const std::filesystem::path& dataFolder, const WallClock& clock, std::uint64_t seed)
    : platform(dataFolder), world(clock, seed) {
    world.Local<Input>();  // First, so that everything else in its phase sees this frame's input.
    platform.ProvideTo(world);
}

}  // namespace skidline
