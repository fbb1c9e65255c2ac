#pragma once

#include "driver/game.h"

/// Each sets a running race's record up so that its end leads to one of the result screen's offers.
namespace skidline::test {

/// For a place off the podium.
void DueMoneyOffer(Game& game);
/// Returns the car that gets them, which lacks that many.
CarData& DueBlueprints(Game& game, int missing);
/// Returns the part that the race advances from there.
CarPartData& PartAt(Game& game, int percent);

/// In a bonus race that five wins have opened.
Game InBonusRace(GameOptions options = {});

}  // namespace skidline::test
