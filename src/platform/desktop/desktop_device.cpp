/*
 * Answers questions about the computer from environment variables and the system's list of network
 * interfaces, and hands addresses to xdg-open.
 */
#include "platform/desktop/desktop_device.h"

#include <cstdlib>
#include <cstring>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"
#include "platform/desktop/launch.h"

namespace skidline {

std::string DesktopDevice::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto locale = Setting(variable);  // Such as "pt_BR.UTF-8".
        if (!locale) continue;
        // Keeps the leading lowercase letters: "pt_BR.UTF-8" gives "pt". "C.UTF-8" gives nothing
        // and so "en", without a look at the variables after it.
        const std::string code = locale->substr(0, locale->find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        return code.empty() ? "en" : code;
    }
    return "en";
}

Device::Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
    bool connected = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // Loopback is left out because it runs even on a machine with no network. One other
        // running interface is enough.
        connected |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected ? Reachability::LocalNetwork : Reachability::NotReachable;
}

std::optional<std::string> DesktopDevice::Setting(std::string_view name) const {
    // The copy ends in a null, which getenv needs and a string_view does not promise. An empty
    // variable counts as unset, so SystemLanguage goes on to the next.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value || !*value) return std::nullopt;
    return value;
}

void DesktopDevice::OpenUrl(std::string_view url) {
    // Anything else would be taken for a file or an option.
    if (url.find("://") == std::string_view::npos || url.starts_with('-')) {
        return Log::Error("\"{}\" is not an address", url);
    }
    if (const int error = Launch({"xdg-open", std::string(url)})) {
        Log::Warning("Cannot open {}: xdg-open: {}", url, std::strerror(error));
    }
}

}  // namespace skidline
