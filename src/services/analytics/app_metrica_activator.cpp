/*
 * Starts the event service with a key read from the device settings, and uses a stored preference
 * to tell an install's first run from a later one.
 */
#include "services/analytics/app_metrica_activator.h"

#include "engine/scene/world.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace skidline::AppMetricaActivator {

void Activate() {
    // Asking IsFirstLaunch here uses up its one true answer, so a later caller gets false.
    Provided<EventAnalytics>().Activate(
        {.apiKey = Provided<Device>().Setting("SKIDLINE_ANALYTICS_KEY").value_or(""),
         .firstActivationAsUpdate = !IsFirstLaunch()});
}

bool IsFirstLaunch() {
    constexpr std::string_view kKey = "FirstLaunch";
    auto& preferences = Provided<Preferences>();
    if (preferences.HasKey(kKey)) return false;
    preferences.SetInt(kKey, 1);
    preferences.Flush();
    return true;
}

}  // namespace skidline::AppMetricaActivator
