#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "support/appearing_disappearing.h"

namespace skidline {

class Button;

/// The popup of one mode, filled by its card: race for a ticket, or watch an ad to earn one.
class ModeWindow : public Component {
public:
    Ref<Label> modeText;
    Ref<Image> modeImage;
    Ref<Button> raceButton, adsButton;
    Ref<Image> ticketIcon, ticketIconAds;
    Ref<AppearingDisappearing> appearingDisappearing;
    std::function<int()> _valueLink;  ///< Reads the mode's tickets.

    void SetLinkModeValueInData(std::function<int()> getter) { _valueLink = std::move(getter); }
    /// Swaps the ad button for the race button once there is a ticket.
    void UpdateWindow();

private:
    void OnStart() override;
};

}  // namespace skidline
