#pragma once

#include "platform/device.h"

namespace skidline {

/// The computer. Its language and the settings come from the environment.
class DesktopDevice : public Device {
public:
    std::string SystemLanguage() const override;
    Reachability NetworkReachability() const override;
    std::string ApplicationId() const override { return "org.skidline.game"; }
    std::optional<std::string> Setting(std::string_view name) const override;

    void OpenUrl(std::string_view url) override;
    /// A window keeps the shape that the player gave it.
    void RequestOrientation(Orientation) override {}
    /// The window holds off the screen saver in any case.
    void KeepScreenAwake() override {}
};

}  // namespace skidline
