#pragma once

namespace skidline {

class LeagueView;
struct MetaScreen;

/// The window of the four mode cards, behind the "Modes" button.
void AddModeCards(MetaScreen& screen);

/// The popup that announces a mode which the league has just unlocked. Add it after the cards.
void AddNewModePopup(MetaScreen& screen, LeagueView& league);

}  // namespace skidline
