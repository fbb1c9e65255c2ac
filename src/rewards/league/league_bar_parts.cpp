/*
 * Turns parts of the league bar for portrait and recolours the numbers of steps not yet reached.
 */
#include "rewards/league/league_bar_parts.h"

#include "core/data_controller.h"
#include "engine/ui/graphics.h"

namespace skidline {

void SwapAxes(SceneObject& object) {
    // The flip comes before the turn: (3, 1) becomes (3, -1), then (1, 3). Any earlier rotation or
    // scale is overwritten.
    object.SetLocalEuler({0, 0, 90});
    object.SetLocalScale({1, -1, 1});
}

void LeagueNumber::OnStart() {
    if (DataController::instance->IsVertical) SwapAxes(text->Object());
}

void LeagueNumber::SetNotAchievedState() {
    _mainImage->color = _notAchievedMain;
    _backgroundImage->color = _notAchievedBackground;
    text->color = kWhite.Shaded(0.5f);
}

}  // namespace skidline
