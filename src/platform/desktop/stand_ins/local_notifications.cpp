/*
 * Keeps a list of scheduled notifications, mirrored in a JSON file that is written again after
 * each change. In every input phase those whose time has come leave the list and go to `show`. Ids
 * are not stored: entries read back get new ones, so an id holds only for the run that gave it.
 */
#include "platform/desktop/stand_ins/local_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_nesting.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {

using Json = nlohmann::ordered_json;

LocalNotifications::LocalNotifications() : file(Provided<DataFiles>(), "notifications.json") {
    file.Load([this](const std::string& text) { Parse(text); });
    // The result is dropped on purpose: what fell due before this start is removed without being
    // shown.
    TakeDue();
    World::Current().OnPhase(Phase::Input, [this] {
        // The loop runs over copies, so `show` may itself send or cancel. With no `show` set, due
        // notifications are still removed.
        for (const Scheduled& due : TakeDue()) {
            if (show) show(due.notification);
        }
    });
}

int LocalNotifications::Send(const Notification& notification, std::string_view channelId) {
    // Ids are never reused within a run, or cancelling a delivered notification would hit a later one.
    schedule.push_back({++lastId, std::string(channelId), notification});
    Store();
    return lastId;
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(schedule, [id](const Scheduled& each) { return each.id == id; })) Store();
}

std::vector<LocalNotifications::Scheduled> LocalNotifications::TakeDue() {
    if (schedule.empty()) return {};
    // The time is read once, so that copying and erasing pick the same entries; otherwise one
    // falling due in between would be erased but not returned.
    const auto isDue = [now = Time::Wall().Now()](const Scheduled& each) {
        return each.notification.fireTime <= now;
    };
    std::vector<Scheduled> due;
    std::ranges::copy_if(schedule, std::back_inserter(due), isDue);
    if (std::erase_if(schedule, isDue)) Store();
    return due;
}

void LocalNotifications::Parse(const std::string& text) {
    RefuseDeepNesting(text);
    // Filled apart from `schedule`, so that an entry that throws halfway leaves the list as it
    // was.
    std::vector<Scheduled> stored;
    for (const Json& entry : Json::parse(text).get<std::vector<Json>>()) {
        const UtcTime fireTime{Ticks(entry.at("fireTime").get<std::int64_t>())};
        stored.push_back(
            {++lastId,
             entry.at("channel"),
             {entry.at("title"), entry.at("text"), entry.at("smallIcon"), fireTime, entry.at("largeIcon")}});
    }
    schedule = std::move(stored);
}

void LocalNotifications::Store() {
    Json list = Json::array();
    for (const auto& [id, channelId, notification] : schedule) {
        list.push_back({{"channel", channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"fireTime", notification.fireTime.time_since_epoch().count()}});
    }
    file.Store(list.dump());
}

}  // namespace skidline
