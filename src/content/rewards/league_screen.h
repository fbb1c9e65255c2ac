#pragma once

namespace skidline {

class LeagueView;
struct MetaScreen;

/// Adds the league screen and its menu button; the steps are in `assets/config/league.json`.
LeagueView& AddLeague(MetaScreen& screen);

}  // namespace skidline
