#pragma once

#include "engine/scene/template.h"

namespace skidline {

class MainMenuUI;

/// The `RaceController` with its HUDs, driving controls, coins, steering arrow and pause window.
Template RaceControllerTemplate();

/// Adds the countdown and the first race's hints to the scene that is being built.
MainMenuUI& AddRaceOverlay();

}  // namespace skidline
