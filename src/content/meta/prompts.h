#pragma once

/// Popups that open by themselves when the player comes back from a race.
namespace skidline {

struct MetaScreen;

/// Offers the car's three upgrades. Add it after the car window is wired.
void AddUpgradePrompt(MetaScreen& screen);

void AddRatingPrompt(MetaScreen& screen);

}  // namespace skidline
