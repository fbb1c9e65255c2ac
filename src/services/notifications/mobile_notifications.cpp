/*
 * Schedules notifications for the chest and the daily reward, with wording picked by language. On
 * start the component asks for permission and then registers the two channels. A scheduling call
 * looks up the language anew, turns hours into a wall-clock time and sends to its own channel.
 * Only the id of the latest chest notification is kept, for cancelling.
 */
#include "services/notifications/mobile_notifications.h"

#include "core/data_controller.h"
#include "core/platform_communication.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/notification_service.h"
#include "support/single_instance.h"

namespace skidline {
namespace {

// Android 13 and later show an app's notifications only when the user has granted this.
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
// A message reaches its channel by id, so registering and sending must use the same constants.
constexpr const char* kDailyChannel = "daily_rewards";
constexpr const char* kChestChannel = "chest_ready";

struct Wording {
    const char* title;
    const char* text;
};

// The language is compared exactly: a code such as "en-US" matches no row and takes the fallback.
struct Translation {
    std::string_view language;
    Wording chest;
    Wording daily;
};

/// English first: it stands in for any other language.
constexpr Translation kTranslations[] = {
    {"en",
     {"Reward from the chest.", "The chest is cracked, it's time to open it!"},
     {"Daily reward.", "Your reward awaits! Don't forget to claim it."}},
    {"ru",
     {"Награда из сундука.", "Сундук взломан, его пора открыть!"},
     {"Ежедневная награда.", "Награда ждет! Не забудьте ее забрать."}},
    {"tr",
     {"Sandıktan çıkan ödül.", "Sandık çatlamış, açma zamanı geldi!"},
     {"Günlük ödül.", "Ödülünüz sizi bekliyor! Talep etmeyi unutmayın."}},
    {"pt",
     {"Recompensa do baú.", "O baú está rachado, é hora de abri-lo!"},
     {"Recompensa diária.", "A sua recompensa está à sua espera! Não se esqueça de a resgatar."}},
    {"es",
     {"Recompensa del cofre.", "El cofre está roto, ¡es hora de abrirlo!"},
     {"Recompensa diaria.", "¡Tu recompensa te espera! No olvides reclamarla."}},
};

const Translation& PlayersTranslation() {
    const auto& record = DataController::instance->savingsData;
    // At a race count of 1 the platform is asked for the language; at any other count, 0 included,
    // the saved one is used.
    const std::string language =
        record.raceCount == 1 ? PlatformCommunication::GetLanguage() : record.language;
    const auto* match = std::ranges::find(kTranslations, language, &Translation::language);
    return match != std::end(kTranslations) ? *match : kTranslations[0];
}

int Schedule(const Wording& wording, float hours, std::string_view channel) {
    // Rounds to the nearest tick: 1.5 hours become 5400 seconds. Zero or a negative value gives a
    // time that is not in the future.
    const auto delay = std::chrono::round<Ticks>(std::chrono::duration<double, std::ratio<3600>>(hours));
    return Provided<NotificationService>().Send(
        {wording.title, wording.text, "icon_small", Time::Wall().Now() + delay, "icon_large"}, channel);
}

}  // namespace

void AndroidNotifications::Init() {
    RequestAuthorization();
    RegisterNotificationChannels();
}

void AndroidNotifications::RequestAuthorization() {
    auto& service = Provided<NotificationService>();
    // The answer is not awaited, so Init registers the channels whether or not the player agrees.
    if (!service.HasPermission(kPermission)) service.RequestPermission(kPermission);
}

// Android 8 and later drop a notification whose channel does not exist, so this must run before
// the first one is due.
void AndroidNotifications::RegisterNotificationChannels() {
    constexpr auto kHigh = NotificationService::Importance::High;
    auto& service = Provided<NotificationService>();
    service.RegisterChannel({kDailyChannel, "Daily rewards", "Daily reward is ready", kHigh});
    service.RegisterChannel({kChestChannel, "Chest ready", "Chest is ready", kHigh});
}

void AndroidNotifications::RegisterNotificationChestReady(float fireTimeHours) {
    // Overwrites the previous id: after two calls, only the second notification can still be
    // cancelled from here.
    _chestNotificationId = Schedule(PlayersTranslation().chest, fireTimeHours, kChestChannel);
}

void AndroidNotifications::RegisterNotificationDaiyReward(float fireTimeHours) {
    // The returned id is dropped, so this class cannot cancel a daily notification.
    Schedule(PlayersTranslation().daily, fireTimeHours, kDailyChannel);
}

void AndroidNotifications::CancelLastChestNotification() {
    Provided<NotificationService>().Cancel(_chestNotificationId);
}

void MobileNotifications::OnCreate() {
    ClaimInstance(instance, *this);
}

void MobileNotifications::OnStart() {
    _androidNotifications.Init();
}

}  // namespace skidline
