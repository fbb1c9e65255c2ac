#pragma once

#include <filesystem>

namespace skidline {

class World;

/// The desktop's implementation of every platform interface, on one data folder.
class DesktopPlatform {
public:
    /// Makes the folder; throws a `FatalError` when it cannot.
    explicit DesktopPlatform(const std::filesystem::path& dataFolder);

    void ProvideTo(World& world);
};

}  // namespace skidline
