#pragma once

namespace skidline {

struct MetaScreen;

/// The windows of tournaments and of levels behind the "Championships" button, and the way back to the car.
void AddChampionshipBrowser(MetaScreen& screen);

}  // namespace skidline
