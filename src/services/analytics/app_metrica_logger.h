#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics.h"

namespace skidline {

/// The sink between the event catalogue and the first analytics service.
class AppMetricaLogger {
public:
    using Value = std::variant<bool, int, std::optional<std::string_view>>;
    using Parameters = std::vector<std::pair<std::string_view, Value>>;

    /// Safe to call from any thread.
    static AppMetricaLogger& Instance();

    /// Sends the parameters as one compact JSON object, in their order.
    void ReportEvent(std::string_view eventName, const Parameters& parameters) const;
    void ReportAdRevenue(const EventAnalytics::AdRevenue& revenue) const;

private:
    AppMetricaLogger() = default;
};

}  // namespace skidline
