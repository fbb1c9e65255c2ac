#pragma once

#include <filesystem>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/piped_web_view.h"

namespace skidline {

class World;

/// The desktop's implementation of every platform interface, on one data folder.
class DesktopPlatform {
public:
    /// Makes the folder; throws a `FatalError` when it cannot.
    explicit DesktopPlatform(const std::filesystem::path& dataFolder);
    /// Writes what is left, the preferences with it.
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    void ProvideTo(World& world);

    FolderFiles files;
    FilePreferences preferences{files};
    DesktopDevice device;
    FileEventAnalytics eventAnalytics{files};
    FileImpressionAnalytics impressionAnalytics{files};
    FileAttribution attribution{files};
    PipedWebViews webViews;
};

}  // namespace skidline
