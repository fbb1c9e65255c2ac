#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/scene/world.h"
#include "platform/desktop/desktop_platform.h"

namespace skidline {

/// An empty world on the desktop platform: what the program and the tests both start a game in.
class Session {
public:
    Session(const std::filesystem::path& dataFolder, const WallClock& clock, std::uint64_t seed);

    DesktopPlatform platform;
    World world;  ///< Declared last, so that its objects go while the platform is still there.
};

}  // namespace skidline
