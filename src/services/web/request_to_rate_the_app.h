#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Button;
namespace Code::Helpers {
class AppearingDisappearing;
}

/// Asks for a store rating at one race count, and removes itself at any other.
class RequestToRateTheApp : public Component {
public:
    int _showOnRaceCount = 2;
    Ref<Button> _goToGooglePlayButton;

    void GoToGooglePlay();

private:
    void OnStart() override;

    Ref<Code::Helpers::AppearingDisappearing> _appearingDisappearing;  ///< On its own object.
};

}  // namespace skidline
