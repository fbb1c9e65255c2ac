#pragma once

#include "engine/scene/component.h"

namespace skidline {

/// Builds the chest and daily-reward notifications in the player's language. Each call schedules one more.
class AndroidNotifications {
public:
    void Init();
    void RequestAuthorization();
    void RegisterNotificationChannels();
    void RegisterNotificationChestReady(float fireTimeHours);
    void RegisterNotificationDaiyReward(float fireTimeHours);
    /// Reaches only one that was scheduled in this run.
    void CancelLastChestNotification();

private:
    int _chestNotificationId = 0;
};

/// The notification front that the reward screens call.
class MobileNotifications : public Component {
public:
    static inline Ref<MobileNotifications> instance;

    AndroidNotifications _androidNotifications;

    void RegisterNotificationChestReady(float fireTimeHours) {
        _androidNotifications.RegisterNotificationChestReady(fireTimeHours);
    }
    void RegisterNotificationDaiyReward(float fireTimeHours) {
        _androidNotifications.RegisterNotificationDaiyReward(fireTimeHours);
    }
    void CancelLastChestNotification() { _androidNotifications.CancelLastChestNotification(); }

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace skidline
