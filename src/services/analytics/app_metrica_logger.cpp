/*
 * Turns an event's typed parameters into JSON text and hands it to the event service; ad revenue
 * passes through unchanged.
 */
#include "services/analytics/app_metrica_logger.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"

namespace skidline {
namespace {

using Json = nlohmann::ordered_json;

// Visitor for the parameter variant: an absent text becomes JSON null, while bool and int keep
// their own JSON types.
struct AsJson {
    Json operator()(const std::optional<std::string_view>& text) const { return text ? Json(*text) : Json(); }
    Json operator()(auto value) const { return value; }
};

}  // namespace

AppMetricaLogger& AppMetricaLogger::Instance() {
    static AppMetricaLogger logger;  // The language guards this creation with a lock.
    return logger;
}

void AppMetricaLogger::ReportEvent(std::string_view eventName, const Parameters& parameters) const {
    Json object = Json::object();
    // A key given twice keeps its first place and takes the last value.
    for (const auto& [key, value] : parameters) object[std::string(key)] = std::visit(AsJson(), value);
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    Provided<EventAnalytics>().ReportEvent(eventName,
                                           object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AppMetricaLogger::ReportAdRevenue(const EventAnalytics::AdRevenue& revenue) const {
    Provided<EventAnalytics>().ReportAdRevenue(revenue);
}

}  // namespace skidline
