#pragma once

#include <string>

#include "engine/scene/component.h"
#include "support/appearing_disappearing.h"

namespace skidline {

class Button;
class LeagueView;

/// Announces the first mode that the player's cups have earned and that is still locked, and claims its
/// league step. With no such mode its object removes itself.
class OpenNewModeWindow : public Component {
public:
    Ref<LeagueView> _leagueView;
    Ref<AppearingDisappearing> _appearingDisappearing;
    Ref<AppearingDisappearing> _raceObjects;  ///< Shown first.
    Ref<AppearingDisappearing> _modeObjects;  ///< Shown once the player taps on.
    Ref<Image> _modeImage;
    Ref<Label> _modeName;
    Ref<Button> _openModeObjects;

    void OpenModeObjects();

private:
    void OnStart() override;
    void CheckNewMode();
    void ShowWindow(int step, const std::string& modeName);
    Sequence DelayedOnClick(int step);
};

}  // namespace skidline
