#pragma once

#include "engine/scene/template.h"

// What the league screen builds its bar from, and its claim window.
namespace skidline {

Template LeagueBarTemplate();
Template LeagueNumberTemplate();
/// An upright one stands to the side of the portrait bar.
Template LeagueCardTemplate(bool upright);
Template LeaguePointerTemplate(bool upright);
Template LeagueClaimWindowTemplate();

}  // namespace skidline
