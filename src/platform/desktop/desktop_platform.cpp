#include "platform/desktop/desktop_platform.h"

#include "engine/base/errors.h"

namespace skidline {

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        throw FatalError("cannot make the data folder " + dataFolder.string() + ": " + error.message());
}

void DesktopPlatform::ProvideTo(World&) {}

}  // namespace skidline
