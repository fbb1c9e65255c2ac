#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace skidline {

/// What the ad network says about one shown ad.
struct AdImpression {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;  ///< US dollars.
};

/// The analytics service that takes the game's events and its ad revenue.
class EventAnalytics {
public:
    struct Config {
        std::string apiKey;
        bool firstActivationAsUpdate = false;
    };
    struct AdRevenue {
        double revenue = 0;
        std::string currency;
        std::string adUnitId;
        std::string adNetwork;
        std::string adPlacementName;
    };

    virtual ~EventAnalytics() = default;

    virtual void Activate(const Config& config) = 0;
    /// `json` is one compact object. Like revenue, it waits in a buffer until that is sent.
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendEventsBuffer() = 0;
};

/// The second analytics service, which hears of ad impressions.
class ImpressionAnalytics {
public:
    enum class DependencyStatus { Available, Missing, Disabled };
    struct App {
        std::string name;
    };
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

    virtual ~ImpressionAnalytics() = default;

    /// Checks on a worker, and answers on the main thread in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    virtual const App& DefaultApp() const = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

}  // namespace skidline
