#include "platform/desktop/desktop_platform.h"

#include "engine/scene/world.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/stand_ins/local_ad_network.h"
#include "platform/desktop/stand_ins/local_notifications.h"
#include "platform/desktop/stand_ins/local_store.h"

namespace skidline {

// The preferences that a frame changed go with the record's save of that frame, as one commit.
DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder) : files(dataFolder) {
    files.beforeCommit = [this] { preferences.Flush(); };
}

DesktopPlatform::~DesktopPlatform() {
    files.WaitForWrites();
    files.beforeCommit = nullptr;
}

void DesktopPlatform::ProvideTo(World& world) {
    world.Provide<DataFiles>(files);
    world.Provide<Preferences>(preferences);
    world.Provide<Device>(device);
    world.Provide<EventAnalytics>(eventAnalytics);
    world.Provide<ImpressionAnalytics>(impressionAnalytics);
    world.Provide<Attribution>(attribution);
    world.Provide<WebViewFactory>(webViews);

    // These put things on the screen and act in frames, so the world owns them.
    world.Provide<AdNetwork>(world.Local<LocalAdNetwork>());
    world.Provide<Store>(world.Local<LocalStore>());
    auto& notifications = world.Local<LocalNotifications>();
    notifications.show = [](const NotificationService::Notification& due) {
        Launch(
            {"notify-send", "--app-name=Skidline", "--", due.title, due.text});  // Not every desktop has it.
    };
    world.Provide<NotificationService>(notifications);

    world.frameEnded.Subscribe([this] { files.Commit(); });
    // The player may close the game from outside, or the system may end it, once it is out of sight.
    world.focusLost.Subscribe([this] {
        preferences.Flush();
        files.WaitForWrites();
    });
}

}  // namespace skidline
