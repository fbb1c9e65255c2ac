#pragma once

/// Starts the first analytics service, before the first scene.
namespace skidline::AppMetricaActivator {

/// The service's key is the setting `SKIDLINE_ANALYTICS_KEY`.
void Activate();

/// True only the first time that it is asked on an install.
bool IsFirstLaunch();

}  // namespace skidline::AppMetricaActivator
