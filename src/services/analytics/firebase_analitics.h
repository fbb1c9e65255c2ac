#pragma once

#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace skidline {

/// Readies the second analytics service, and keeps its object across scene loads.
class FirebaseAnalitics : public Component {
public:
    const ImpressionAnalytics::App* instance = nullptr;  ///< Null until the service has proved available.

private:
    void OnCreate() override;
    void OnDependenciesChecked(ImpressionAnalytics::DependencyStatus status);
};

}  // namespace skidline
