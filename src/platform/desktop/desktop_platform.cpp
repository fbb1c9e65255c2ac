#include "platform/desktop/desktop_platform.h"

#include "engine/scene/world.h"

namespace skidline {

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder) : files(dataFolder) {}

void DesktopPlatform::ProvideTo(World& world) {
    world.Provide<DataFiles>(files);
    world.Provide<Preferences>(preferences);
    world.Provide<Device>(device);
    world.Provide<EventAnalytics>(eventAnalytics);
    world.Provide<ImpressionAnalytics>(impressionAnalytics);
    world.focusLost.Subscribe([this] { preferences.Flush(); });
}

}  // namespace skidline
