#pragma once

#include <string>
#include <string_view>

#include "engine/base/wall_clock.h"

namespace skidline {

/// The device's local notifications.
class NotificationService {
public:
    enum class Importance { Low, Default, High };

    /// It has no group, badge, lights or vibration, respects do-not-disturb and is private on the lock
    /// screen.
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };
    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        UtcTime fireTime;
        std::string largeIcon;
    };

    virtual ~NotificationService() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Schedules it and returns its id, which is never 0.
    virtual int Send(const Notification& notification, std::string_view channelId) = 0;
    /// Ignores an id that is not scheduled.
    virtual void Cancel(int id) = 0;
};

}  // namespace skidline
