#pragma once

#include <functional>
#include <vector>

#include "platform/notification_service.h"
#include "platform/stored_file.h"

namespace skidline {

/// Keeps the schedule in `notifications.json` and shows what falls due while the game runs. What fell due
/// while it was closed is dropped: the player is already back.
class LocalNotifications : public NotificationService {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    LocalNotifications();

    std::function<void(const Notification&)> show;
    const std::vector<Scheduled>& Schedule() const { return schedule; }

    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view) override {}
    void RegisterChannel(const Channel&) override {}
    int Send(const Notification& notification, std::string_view channelId) override;
    void Cancel(int id) override;

private:
    void Parse(const std::string& text);
    void Store();
    std::vector<Scheduled> TakeDue();

    StoredFile file;
    std::vector<Scheduled> schedule;
    int lastId = 0;
};

}  // namespace skidline
