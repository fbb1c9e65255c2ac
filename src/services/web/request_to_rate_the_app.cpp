/*
 * Shows a rating prompt when the saved race count equals the set number, and otherwise destroys
 * its object; the button opens the app's store page and hides the prompt.
 */
#include "services/web/request_to_rate_the_app.h"

#include "core/data_controller.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "platform/device.h"
#include "support/appearing_disappearing.h"

namespace skidline {

void RequestToRateTheApp::OnStart() {
    _appearingDisappearing = Object().Require<Code::Helpers::AppearingDisappearing>();
    // With the default of 2, the prompt shows at count 2, but not at 1 or 3.
    if (DataController::instance->savingsData.raceCount != _showOnRaceCount) return Destroy(Object());
    _appearingDisappearing->Appearing();
    _goToGooglePlayButton->onClick.Subscribe(this, &RequestToRateTheApp::GoToGooglePlay);
}

void RequestToRateTheApp::GoToGooglePlay() {
    Device& device = Provided<Device>();
    device.OpenUrl("market://details?id=" + device.ApplicationId());
    _appearingDisappearing->Disappearing();
}

}  // namespace skidline
