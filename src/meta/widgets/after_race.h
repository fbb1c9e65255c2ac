#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "support/appearing_disappearing.h"

namespace skidline {

class RewardParticlesController;

/// Pops up the panel on its own object, once, when the result screen has asked for an upgrade prompt.
class ShowUpgradeWindow : public Component {
public:
    std::vector<Ref<AppearingDisappearing>> _objectsForScaleZero;  ///< Hidden at once, to make way.
    Ref<SceneObject> _backButton;
    Ref<SceneObject> _continueButton;  ///< Takes the back button's place.

private:
    void OnStart() override;

    Ref<AppearingDisappearing> _appearingDisappearing;
};

/// Flies the last race's blueprints and cups to their counters.
class CupsBlueprintsParticleCheck : public Component {
public:
    Ref<RewardParticlesController> _cups, _blueprints;

    /// Each race's winnings fly only once.
    void Check();
};

}  // namespace skidline
