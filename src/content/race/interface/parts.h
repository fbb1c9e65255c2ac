#pragma once

#include "content/ui/place.h"
#include "race/hud/ui_coin.h"

namespace skidline {
class MainMenuUI;
class RaceController;
}  // namespace skidline

/// The pieces from which `race_interface.h` is put together.
namespace skidline::race_interface {

/// The canvases, back to front.
enum Order { kControlsOrder, kHudOrder, kOverlayOrder, kPauseOrder };

/// A `RaceTopPanel` on a canvas of its own.
Template HudTemplate(bool portrait);
Template CoinTemplate(UICoinType type);

/// The pedals, the steering buttons and the stick; the race shows those that suit the orientation.
void AddControls(RaceController& race);
void AddPauseMenu(RaceController& race);
/// The countdown and the hints.
MainMenuUI& BuildOverlay(SceneObject& canvas);

/// Where the stick lies; the tutorial points at it.
inline kit::Place StickPlace() {
    return kit::Bottom(0, 130, 520, 180);
}

}  // namespace skidline::race_interface
