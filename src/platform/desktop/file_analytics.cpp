/*
 * Turns analytics calls into JSON lines appended to files of the data folder. The event service
 * gathers its lines in a buffer until SendEventsBuffer appends them together; impressions and
 * attribution are appended at once. Deliver makes every append and catches its file errors, so
 * callers do not hear of them.
 */
#include "platform/desktop/file_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/data_files.h"

namespace skidline {
namespace {

using Json = nlohmann::ordered_json;

std::string Compact(const Json& json) {
    // An indent of -1 keeps the text on one line, as the file's format needs. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Line(std::string_view event, std::string_view parameters) {
    // The name is quoted and escaped here, but the parameters go in as they are, so they must
    // already be one JSON object without line breaks.
    return fmt::format("{{\"event\":{},\"parameters\":{}}}\n", Compact(event), parameters);
}

/// Lost statistics must not stop the game. A failure is logged once while it lasts.
void Deliver(DataFiles& files, std::string_view fileName, std::string_view lines, std::string& lastFailure) {
    try {
        files.Append(fileName, lines);
        lastFailure.clear();
    } catch (const FileError& error) {
        // The same message again stays silent. A different one is logged, and so is the same one
        // after a success has cleared it.
        if (std::exchange(lastFailure, error.what()) != error.what())
            Log::Warning("Analytics: {}", error.what());
    }
}

}  // namespace

void FileEventAnalytics::Activate(const Config& config) {
    ReportEvent("activation", Compact({{"asUpdate", config.firstActivationAsUpdate}}));
    SendEventsBuffer();
}

void FileEventAnalytics::ReportEvent(std::string_view name, std::string_view json) {
    buffer += Line(name, json);
}

void FileEventAnalytics::ReportAdRevenue(const AdRevenue& revenue) {
    ReportEvent("ad_revenue", Compact({{"revenue", revenue.revenue},
                                       {"currency", revenue.currency},
                                       {"adUnitId", revenue.adUnitId},
                                       {"adNetwork", revenue.adNetwork},
                                       {"adPlacementName", revenue.adPlacementName}}));
}

void FileEventAnalytics::SendEventsBuffer() {
    // The buffer is emptied before the append, so lines that fail to be written are dropped and do
    // not pile up.
    if (!buffer.empty()) Deliver(files, kFileName, std::exchange(buffer, {}), lastFailure);
}

void FileImpressionAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) {
    // Posted and not called directly, to keep the interface's promise of an answer in a later
    // frame.
    World::Current().Post([onAnswer = std::move(onAnswer)] { onAnswer(DependencyStatus::Available); });
}

void FileImpressionAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    // Made an object from the start: without parameters a plain Json would be written as null, not
    // {}.
    Json object = Json::object();
    for (const auto& entry : parameters)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    Deliver(files, kFileName, Line(name, Compact(object)), lastFailure);
}

void FileAttribution::TrackAdRevenue(std::string_view source, std::string_view currency,
                                     const AdImpression& impression) {
    const Json record{{"source", source},
                      {"revenue", impression.revenue},
                      {"currency", currency},
                      {"network", impression.networkName},
                      {"unit", impression.adUnitIdentifier},
                      {"placement", impression.placement}};
    Deliver(files, kFileName, Line("ad_revenue", Compact(record)), lastFailure);
}

}  // namespace skidline
