#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skidline {

/// The phone or computer that the game runs on.
class Device {
public:
    enum class Reachability { NotReachable, CarrierData, LocalNetwork };
    enum class Orientation { Portrait, Landscape, Auto };

    virtual ~Device() = default;

    /// A lower-case language code without region, such as "de".
    virtual std::string SystemLanguage() const = 0;
    virtual Reachability NetworkReachability() const = 0;
    virtual std::string ApplicationId() const = 0;
    /// A value that is supplied from outside the build, such as a service's key. Never log one.
    virtual std::optional<std::string> Setting(std::string_view name) const = 0;

    /// Hands the address to whatever the system opens it with.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void RequestOrientation(Orientation orientation) = 0;
    virtual void KeepScreenAwake() = 0;
};

}  // namespace skidline
