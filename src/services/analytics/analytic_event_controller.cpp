/*
 * Turns game events into named reports with key and value parameters. The gameplay and ad-watching
 * functions all go through Send, which reports the event and then flushes the event buffer, so no
 * caller has to flush. Ad revenue takes its own route, because it uses a different report call and
 * is also sent to a second analytics service. The functions keep no state of their own, so they
 * can be called in any order.
 */
#include "services/analytics/analytic_event_controller.h"

#include "engine/scene/world.h"
#include "platform/device.h"
#include "services/analytics/app_metrica_logger.h"

namespace skidline::AnalyticEventController {
namespace {

// Shared by both revenue reports below, so the two cannot disagree on the currency.
constexpr const char* kRevenueCurrency = "USD";

// Flushing after each event keeps it from waiting in the buffer for later ones, at the price of
// one flush per event.
void Send(std::string_view event, const AppMetricaLogger::Parameters& parameters) {
    AppMetricaLogger::Instance().ReportEvent(event, parameters);
    Provided<EventAnalytics>().SendEventsBuffer();
}

bool IsConnected() {
    // Any kind of reachability counts as connected; this does not test whether a server actually
    // answers.
    return Provided<Device>().NetworkReachability() != Device::Reachability::NotReachable;
}

}  // namespace

void LevelStart(Text levelName, int levelCount, Text difficulty, int carRating, Text car, Text gamemodeName) {
    // The key strings are part of the report format. Renaming one splits the data between the old
    // and the new name, even where the styles are mixed as here.
    Send("level_start", {{"level_name_new", levelName},
                         {"level_count", levelCount},
                         {"difficulty", difficulty},
                         {"car_rating", carRating},
                         {"car", car},
                         {"gamemodeName", gamemodeName}});
}

void LevelFinish(Text levelName, int levelCount, Text difficulty, int carRating, Text car, int playerPosition,
                 int money, float time, Text gamemodeName) {
    // The time is cut to whole seconds, not rounded: 83.9 is sent as 83.
    Send("level_finish", {{"level_name_new", levelName},
                          {"level_count", levelCount},
                          {"difficulty", difficulty},
                          {"car_rating", carRating},
                          {"car", car},
                          {"playerPosition", playerPosition},
                          {"money", money},
                          {"time", static_cast<int>(time)},
                          {"gamemodeName", gamemodeName}});
}

void OpenedCar(Text carName, int raceCount, int carID) {
    Send("opened_car", {{"car_name", carName}, {"race_count", raceCount}, {"carID", carID}});
}

// The race count is accepted so that callers can pass it, but it is not part of the report.
void ChoosenItem(Text itemType, Text itemName, int /*raceCount*/) {
    Send("choosen_item", {{"item_type", itemType}, {"item_name", itemName}});
}

void SkinUnlock(Text skinType, Text skinName, int levelCount, bool resultNew, Text openType) {
    Send("skin_unlock", {{"skin_type", skinType},
                         {"skin_name", skinName},
                         {"level_count", levelCount},
                         {"result_new", resultNew},
                         {"open_type", openType}});
}

void VideoAdsAvailable(Text adType, Text placement, bool result) {
    // The connection is looked up at the moment of sending, here and in VideoAdsStarted.
    // VideoAdsWatch instead sends the value its caller passes.
    Send("video_ads_available",
         {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", IsConnected()}});
}

void VideoAdsStarted(Text adType, Text placement, Text result) {
    Send("video_ads_started",
         {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", IsConnected()}});
}

void VideoAdsWatch(Text adType, Text placement, Text result, bool connection, int levelCount) {
    Send("video_ads_watch", {{"ad_type", adType},
                             {"placement", placement},
                             {"result", result},
                             {"connection", connection},
                             {"level_count", levelCount}});
}

void TemplatesForAds(int levelNumber, int levelCount, Text carName) {
    Send("templates_for_ads",
         {{"level_number", levelNumber}, {"level_count", levelCount}, {"car_name", carName}});
}

void InAppBuyed(Text inAppName, Text price) {
    // The price is sent as the text it arrives in, with no parsing or conversion.
    Send("in_app_buyed", {{"in_app_name", inAppName}, {"price", price}});
}

void LoadingInfo(Text stepName) {
    Send("LoadingInfo", {{"stepName", stepName}});
}

void OnAdRevenuePaidEvent(std::string_view adUnitId, const AdImpression& impression) {
    // The unit id is copied into an owned string, since the parameter is only a view.
    AppMetricaLogger::Instance().ReportAdRevenue({.revenue = impression.revenue,
                                                  .currency = kRevenueCurrency,
                                                  .adUnitId = std::string(adUnitId),
                                                  .adNetwork = impression.networkName,
                                                  .adPlacementName = impression.placement});
    // This path bypasses Send, so it has to flush the buffer itself.
    Provided<EventAnalytics>().SendEventsBuffer();

    // The unit name is taken from the impression here, whereas the report above uses the id passed
    // by the caller. The placement is sent only in the first report.
    Provided<ImpressionAnalytics>().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                               {"ad_source", impression.networkName},
                                                               {"ad_unit_name", impression.adUnitIdentifier},
                                                               {"ad_format", impression.adFormat},
                                                               {"value", impression.revenue},
                                                               {"currency", kRevenueCurrency}});
}

}  // namespace skidline::AnalyticEventController
