#pragma once

#include <string>

#include "platform/ad_network.h"
#include "platform/analytics.h"

// Each service appends one line, {"event":NAME,"parameters":{...}}, to its file. Nothing leaves the machine.
namespace skidline {

class DataFiles;

class FileEventAnalytics : public EventAnalytics {
public:
    static constexpr std::string_view kFileName = "analytics_events.jsonl";

    explicit FileEventAnalytics(DataFiles& folder) : files(folder) {}

    /// Writes an "activation" line, without the key.
    void Activate(const Config& config) override;
    void ReportEvent(std::string_view name, std::string_view json) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void SendEventsBuffer() override;

private:
    DataFiles& files;
    std::string buffer;
    std::string lastFailure;
};

class FileImpressionAnalytics : public ImpressionAnalytics {
public:
    static constexpr std::string_view kFileName = "analytics_impressions.jsonl";

    explicit FileImpressionAnalytics(DataFiles& folder) : files(folder) {}

    /// A file has no dependencies, so no worker is needed to find them available.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    const App& DefaultApp() const override { return app; }
    void LogEvent(std::string_view name, const Parameters& parameters) override;

private:
    DataFiles& files;
    App app{"default"};
    std::string lastFailure;
};

class FileAttribution : public Attribution {
public:
    static constexpr std::string_view kFileName = "analytics_attribution.jsonl";

    explicit FileAttribution(DataFiles& folder) : files(folder) {}

    void TrackAdRevenue(std::string_view source, std::string_view currency,
                        const AdImpression& impression) override;

private:
    DataFiles& files;
    std::string lastFailure;
};

}  // namespace skidline
